#include "ui/controls/VqGraphicType.h"

#include "ui/controls/CouleursQt.h"

#include <QFile>
#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QPainter>
#include <QRect>
#include <QStringList>

namespace {

bool g_modeDaltonien = false;

QStringList& VariantesDaltonien() {
    static QStringList cles;
    return cles;
}

QString CleVariante(TClasseGraphique AClasse, const QString& ANom) {
    return QStringLiteral("%1-#%2").arg(NomClasseGraphique(AClasse), ANom);
}

QString Extension(TClasseGraphique AClasse) {
    switch (AClasse) {
    case TClasseGraphique::Icon: return QStringLiteral(".ico");
    case TClasseGraphique::JPEGImage: return QStringLiteral(".jpg");
    default: return QStringLiteral(".png");
    }
}

// The transparent colour of the library's bitmaps.
constexpr TColor clFuchsiaGraphique = 0xFF00FF;

// The pictures read so far, as they were made: a window made again (the main window at each
// opening) takes the same ones, whose reading and decoding cost more than its widgets. A copy
// given out shares the pixels until it is drawn on.
QHash<QString, QImage>& GraphiquesLus() {
    static QHash<QString, QImage> lus;
    return lus;
}

QImage Remplacant(TClasseGraphique AClasse) {
    QImage image(2, 2, AClasse == TClasseGraphique::VqPngImage ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

} // namespace

QString NomClasseGraphique(TClasseGraphique AClasse) {
    switch (AClasse) {
    case TClasseGraphique::Bitmap: return QStringLiteral("TBitmap");
    case TClasseGraphique::Icon: return QStringLiteral("TIcon");
    case TClasseGraphique::VqPngImage: return QStringLiteral("TVqPngImage");
    case TClasseGraphique::JPEGImage: return QStringLiteral("TJPEGImage");
    default: return QStringLiteral("TGraphic");
    }
}

void DefinirModeDaltonien(bool AOn) { g_modeDaltonien = AOn; }
bool ModeDaltonien() { return g_modeDaltonien; }

void DeclarerVarianteDaltonien(TClasseGraphique AClasse, const QString& ANomRessource) {
    VariantesDaltonien().append(CleVariante(AClasse, ANomRessource));
}

bool ExisteVarianteDaltonien(TClasseGraphique AClasse, const QString& ANomRessource) {
    return VariantesDaltonien().contains(CleVariante(AClasse, ANomRessource), Qt::CaseInsensitive);
}

QImage CreerGraphiqueDepuisRessource(TClasseGraphique AClasse, const QString& ANomRessource) {
    if (AClasse == TClasseGraphique::Autre) return QImage();
    QString nom = ANomRessource;
    if (g_modeDaltonien && ExisteVarianteDaltonien(AClasse, ANomRessource))
        nom = QStringLiteral("Daltonien%1").arg(ANomRessource);
    const QString fichier = QStringLiteral(":/tlx/images/") + nom + Extension(AClasse);
    const QString cle = QString::number(int(AClasse)) + QLatin1Char('|') + fichier;
    if (const auto lu = GraphiquesLus().constFind(cle); lu != GraphiquesLus().constEnd()) return *lu;
    QImage image(fichier);
    if (image.isNull()) return Remplacant(AClasse);
    if (AClasse == TClasseGraphique::Bitmap) {
        // Opaque, as a bitmap is: what the picture leaves transparent shows the fuchsia.
        image = InitTransparentBitmap(image, clFuchsiaGraphique);
    } else if (AClasse == TClasseGraphique::VqPngImage) {
        image.convertTo(QImage::Format_ARGB32);
    }
    GraphiquesLus().insert(cle, image);
    return image;
}

void EcrireTexteSurGraphique(QImage& AGraphique, const QString& ATexte, const QString& AFontName,
                             TFontStyles AFontStyle, TColor AFontColor, int AFontSize) {
    if (AGraphique.isNull()) return;
    QFont police(AFontName);
    police.setPointSize(AFontSize);
    police.setBold(AFontStyle.Contains(fsBold));
    police.setItalic(AFontStyle.Contains(fsItalic));
    police.setUnderline(AFontStyle.Contains(fsUnderline));
    police.setStrikeOut(AFontStyle.Contains(fsStrikeOut));
    QPainter peintre(&AGraphique);
    peintre.setFont(police);
    peintre.setPen(VersQColor(AFontColor));
    const QFontMetrics mesure(police);
    const int tw = mesure.horizontalAdvance(ATexte), th = mesure.height();
    const int x = AGraphique.width() / 2 - tw / 2, y = AGraphique.height() / 2 - th / 2;
    peintre.drawText(QRect(x, y, tw, th), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, ATexte);
}

void DessinerGraphiqueCentre(const QImage& AGraphique, QPainter& ACanvas, const QRect& ARect) {
    const int dx = AGraphique.width() < ARect.width() ? (ARect.width() - AGraphique.width()) / 2 : 0;
    const int dy = AGraphique.height() < ARect.height() ? (ARect.height() - AGraphique.height()) / 2 : 0;
    ACanvas.drawImage(ARect.left() + dx, ARect.top() + dy, AGraphique);
}

QImage InitTransparentBitmap(const QImage& APng, TColor ATransparentColor) {
    QImage bitmap(APng.size(), QImage::Format_RGB32);
    bitmap.fill(VersQColor(ATransparentColor));
    QPainter peintre(&bitmap);
    peintre.drawImage(QRect(0, 0, APng.width(), APng.height()), APng);
    return bitmap;
}

TTraitementImageEcriture::TTraitementImageEcriture(TClasseGraphique AClassGraphic, const QString& ANomRessource,
                                                   const QString& ATexte, const QString& AFontName,
                                                   uint32_t AFontSize, TColor AFontColor, TFontStyles AFontStyle)
    : FClassGraphic(AClassGraphic), FTexte(ATexte), FNomRessource(ANomRessource), FFontName(AFontName),
      FFontSize(AFontSize), FFontColor(AFontColor), FFontStyle(AFontStyle) {}

QImage TTraitementImageEcriture::Traitement() {
    QImage graphique = CreerGraphiqueDepuisRessource(FClassGraphic, FNomRessource);
    if (!graphique.isNull())
        EcrireTexteSurGraphique(graphique, FTexte, FFontName, FFontStyle, FFontColor, int(FFontSize));
    return graphique;
}
