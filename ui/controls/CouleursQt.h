#pragma once
// The boundary between the library's colour references and pictures (foundation/graphics/,
// window-free) and Qt's: colours convert here, a QImage is recoloured through its pixel buffer,
// and a picture of the library becomes a Qt picture here.

#include "foundation/graphics/BitmapChangeColor.h"

class QColor;
class QIcon;
class QImage;
class QPixmap;

// The colour the library's bitmaps and picture strips mark transparent with.
inline constexpr TColor CouleurTransparenteGraphique = 0xFF00FF;

QColor VersQColor(TColor ACouleur);
// Alpha is dropped: a colour reference has none.
TColor DepuisQColor(const QColor& ACouleur);

// The picture in 32 bits per pixel (an opaque picture as RGB32, one with transparency as
// ARGB32, not premultiplied), whose pixels are TypeCouleurRGB records.
TImagePixels PixelsImage(QImage& AImage);
// Recolours the picture in place; its transparency is kept (the fourth byte of a pixel holds
// alpha here). False for an empty picture, which is left as it is.
bool ChangerImage(TBitmapChangeColor& AChangeur, QImage& AImage);
// The dominant colour of a picture (switched to 32 bits per pixel, as the caller's picture).
TColor CouleurDominante(QImage& AImage);

// The contrast ratio of two colours as the accessibility guidelines measure it (WCAG 2: the
// lighter's relative luminance + 0.05 over the darker's + 0.05), from 1 to 21. The project's own
// pairs of a text colour and its background reach 4.5 at least.
double RapportContraste(TColor ATexte, TColor AFond);
// Black or white, whichever stands out more on AFond: at least 4.5 whatever the background, for
// the texts written on a colour that varies (a period's, a week's).
TColor TexteNoirOuBlanc(TColor AFond);

// A picture of the library as Qt shows it: its opaque pixels of ATransparente (fuchsia unless
// the picture names another) made transparent, its own transparency kept. Every QPixmap and
// QIcon made of a library picture is made through these, so that no fuchsia square shows.
QImage ImageMasquee(const QImage& AImage, TColor ATransparente = CouleurTransparenteGraphique);
QPixmap PixmapGraphique(const QImage& AImage, TColor ATransparente = CouleurTransparenteGraphique);
QIcon IconeGraphique(const QImage& AImage, TColor ATransparente = CouleurTransparenteGraphique);
