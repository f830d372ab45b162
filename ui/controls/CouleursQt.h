#pragma once
// The boundary between the library's colour references and pictures (foundation/graphics/,
// window-free) and Qt's: colours convert here, and a QImage is recoloured through its pixel
// buffer.

#include "foundation/graphics/BitmapChangeColor.h"

class QColor;
class QImage;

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
