#include "ui/controls/CouleursQt.h"

#include <QColor>
#include <QImage>

#include <vector>

QColor VersQColor(TColor ACouleur) {
    const TypeCouleurRGB c = TUtilitairesCouleur::GetRGB(ACouleur);
    return QColor(c.Rouge, c.Vert, c.Bleu);
}

TColor DepuisQColor(const QColor& ACouleur) {
    return TUtilitairesCouleur::SetRGB(uint8_t(ACouleur.red()), uint8_t(ACouleur.green()), uint8_t(ACouleur.blue()));
}

TImagePixels PixelsImage(QImage& AImage) {
    if (AImage.format() != QImage::Format_RGB32 && AImage.format() != QImage::Format_ARGB32)
        AImage.convertTo(AImage.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    return {reinterpret_cast<TypeCouleurRGB*>(AImage.bits()), AImage.width(), AImage.height()};
}

bool ChangerImage(TBitmapChangeColor& AChangeur, QImage& AImage) {
    if (AImage.isNull() || AImage.width() == 0 || AImage.height() == 0) return false;
    TImagePixels pixels = PixelsImage(AImage);
    const size_t n = size_t(pixels.Largeur) * size_t(pixels.Hauteur);
    std::vector<uint8_t> alpha(n);
    for (size_t i = 0; i < n; ++i) alpha[i] = pixels.Pixels[i].Reserved;
    const bool fait = AChangeur.ChangeImage(pixels);
    for (size_t i = 0; i < n; ++i) pixels.Pixels[i].Reserved = alpha[i];
    return fait;
}

TColor CouleurDominante(QImage& AImage) {
    if (AImage.isNull()) return 0;
    return TUtilitairesCouleur::CouleurDominante(PixelsImage(AImage));
}
