#pragma once
// What the cells of lists and grids draw their text with: a text in a cell with margins and
// alignment (a centred text too wide for its cell is drawn from the left, cut at the right), a
// word-wrapped centred text (embossed when disabled), a rotated text, alternating diagonal
// hatching. The format flags are the system's text-drawing ones below.

#include "foundation/text/TypesAffichage.h"

#include <QRect>
#include <QString>

#include <cstdint>

class QFont;
class QPainter;
class TCanevasListe;

enum : uint16_t {
    DT_LEFT = 0x0,
    DT_CENTER = 0x1,
    DT_RIGHT = 0x2,
    DT_VCENTER = 0x4,
    DT_BOTTOM = 0x8,
    DT_WORDBREAK = 0x10,
    DT_SINGLELINE = 0x20,
    DT_NOPREFIX = 0x800,
};

// The text-drawing flags as Qt's alignment and text flags.
int DrapeauxQt(uint16_t AFormat);
// The font rotated by AAngle degrees, counter-clockwise as on the screen: its size, boldness,
// italic, underline and strike-out kept (a font of Qt carries no angle: the painter turns).
QFont CreerPoliceOrientee(const QFont& AFont, int AAngle);
// ATexte (its first 255 characters) turned by AAngle degrees from (left + ADecalageGauche,
// bottom - ADecalageBas), clipped to ARect; transparent background.
void DessinerTexteOriente(QPainter& ACanvas, const QRect& ARect, int ADecalageGauche, int ADecalageBas, int AAngle,
                          const QString& ATexte);
// Fills ARect with the painter's brush, then the text inside the margins (left, right, top).
void DessinerTexteCellule(QPainter& ACanvas, const QRect& ARect, int AMargeH, int AMargeV, const QString& ATexte,
                          uint16_t AFormat);
// The text in ARect with a transparent background; one line unless word breaks are asked, an
// ampersand drawn as is. Returns the rectangle it was drawn in.
QRect DessinerTexteFormate(QPainter& ACanvas, const QRect& ARect, const QString& ATexte, uint16_t AFormat);
// Fills ARect with the painter's brush; the text word-wrapped and centred, embossed when not
// AActif (once shifted in the highlight colour, then in the shadow colour). Returns the
// rectangle the text was centred in (ARect for an empty text).
QRect DessinerTexteMultiLigneCentre(QPainter& ACanvas, const QRect& ARect, const QString& ATexte, bool AActif);
// Diagonal lines every APas pixels across ARect, from the pen's colour, then alternating.
void DessinerHachuresAlternees(QPainter& ACanvas, const QRect& ARect, int APas, TColor ACouleurA, TColor ACouleurB);

// The same on a list's drawing canvas, so that a cell's text also reaches the list's copy and
// export (its brush, pen and font are the canvas's).
QRect DessinerTexteFormate(TCanevasListe& ACanvas, const QRect& ARect, const QString& ATexte, uint16_t AFormat);
QRect DessinerTexteMultiLigneCentre(TCanevasListe& ACanvas, const QRect& ARect, const QString& ATexte, bool AActif);
// From the canvas's pen colour, then alternating; the pen keeps the last colour.
void DessinerHachuresAlternees(TCanevasListe& ACanvas, const QRect& ARect, int APas, TColor ACouleurA, TColor ACouleurB);
