#pragma once
// The program's pictures: loaded by name from the Qt resources linked into the window module
// (":/tlx/images/<name>.<extension of the class>"), with a colour-blind variant ("Daltonien"
// followed by the name) where one was declared and the colour-blind option is on; centred
// drawing, text written onto a picture, and a picture laid onto a plain background.
//
// A missing or unreadable picture never raises: the caller receives a 2 x 2 placeholder.

#include "foundation/text/TypesAffichage.h"

#include <QColor>
#include <QImage>
#include <QString>

class QPainter;
class QRect;

// The graphic classes a picture is loaded as. Their names make the colour-blind keys.
enum class TClasseGraphique { Bitmap, Icon, VqPngImage, JPEGImage, Autre };
// "TBitmap", "TIcon", "TVqPngImage", "TJPEGImage", "TGraphic".
QString NomClasseGraphique(TClasseGraphique AClasse);

// Colour-blind registry: a process-wide flag (off at start) and the keys "%s-#%s" (class name,
// resource name) of the pictures that have a variant, compared without regard to case.
void DefinirModeDaltonien(bool AOn);
bool ModeDaltonien();
void DeclarerVarianteDaltonien(TClasseGraphique AClasse, const QString& ANomRessource);
bool ExisteVarianteDaltonien(TClasseGraphique AClasse, const QString& ANomRessource);

// The picture of that name. A bitmap is opaque (RGB32: its transparent parts on fuchsia, the
// colour the library treats as transparent); a PNG keeps its alpha; an icon and a JPEG are
// read from their own files; any other class gives an empty picture.
QImage CreerGraphiqueDepuisRessource(TClasseGraphique AClasse, const QString& ANomRessource);

// Writes the text centred on the picture, in the font, colour, size (points) and style given.
void EcrireTexteSurGraphique(QImage& AGraphique, const QString& ATexte, const QString& AFontName,
                             TFontStyles AFontStyle, TColor AFontColor, int AFontSize);
// Draws the picture centred in the rectangle, never scaled (at the rectangle's corner when it
// is larger).
void DessinerGraphiqueCentre(const QImage& AGraphique, QPainter& ACanvas, const QRect& ARect);
// The PNG laid onto a bitmap of its size filled with ATransparentColor; the painter state of
// the caller is not touched.
QImage InitTransparentBitmap(const QImage& APng, TColor ATransparentColor);

// An image treatment: something that makes a picture.
class TTraitementImage {
public:
    virtual ~TTraitementImage() = default;
    virtual QImage Traitement() = 0;
};

// A resource picture with a short text written in its centre.
class TTraitementImageEcriture : public TTraitementImage {
public:
    TTraitementImageEcriture(TClasseGraphique AClassGraphic, const QString& ANomRessource, const QString& ATexte,
                             const QString& AFontName, uint32_t AFontSize, TColor AFontColor, TFontStyles AFontStyle);
    QImage Traitement() override;

private:
    TClasseGraphique FClassGraphic;
    QString FTexte;
    QString FNomRessource;
    QString FFontName;
    uint32_t FFontSize;
    TColor FFontColor;
    TFontStyles FFontStyle;
};
