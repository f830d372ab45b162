#include "ui/controls/CouleursQt.h"

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QPixmap>

#include <algorithm>
#include <cmath>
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

QImage ImageMasquee(const QImage& AImage, TColor ATransparente) {
    if (AImage.isNull()) return AImage;
    QImage image = AImage.convertToFormat(QImage::Format_ARGB32);
    const QRgb transparente = VersQColor(ATransparente).rgb() & 0xFFFFFF;
    for (int y = 0; y < image.height(); ++y) {
        auto* ligne = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(ligne[x]) == 255 && (ligne[x] & 0xFFFFFF) == transparente) ligne[x] = 0;
    }
    return image;
}

QPixmap PixmapGraphique(const QImage& AImage, TColor ATransparente) {
    return QPixmap::fromImage(ImageMasquee(AImage, ATransparente));
}

QIcon IconeGraphique(const QImage& AImage, TColor ATransparente) { return QIcon(PixmapGraphique(AImage, ATransparente)); }

namespace {

double LuminanceRelative(TColor ACouleur) {
    const TypeCouleurRGB c = TUtilitairesCouleur::GetRGB(ACouleur);
    const auto lineaire = [](uint8_t AValeur) {
        const double v = AValeur / 255.0;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lineaire(c.Rouge) + 0.7152 * lineaire(c.Vert) + 0.0722 * lineaire(c.Bleu);
}

} // namespace

double RapportContraste(TColor ATexte, TColor AFond) {
    const double a = LuminanceRelative(ATexte), b = LuminanceRelative(AFond);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

TColor TexteNoirOuBlanc(TColor AFond) {
    return RapportContraste(clBlack, AFond) >= RapportContraste(clWhite, AFond) ? clBlack : clWhite;
}
