#pragma once
// What all drawing of the print engine goes through: the unit converter over a Qt paint device
// (its logical resolution), and TDessinImp, class methods that frame, fill, hatch and write text
// fitted into rectangles of device pixels on a QPainter (the "canvas"), turn text and draw
// images. The painter's pen, brush and font are as they were after each call unless said.
// TTraceDebug draws the labelled dash-dot zones of a report run with its debug switch.
//
// A rectangle's Right and Bottom are left + width and top + height (the edge past the last
// pixel), as frames and fills take them. Turned text: a Qt font carries no angle, so the
// painter is turned around the text's reference point, the top left corner of its first
// character as it would stand unturned; angles are counter-clockwise on the page.

#include "foundation/rtl/String.h"
#include "foundation/text/TypesAffichage.h"
#include "printing/commun/ConvertisseurUnites.h"

#include <QColor>
#include <QFont>
#include <QRect>

#include <memory>
#include <vector>

class QImage;
class QPaintDevice;
class QPainter;

// The converter of a device: its logical resolution, and the screen's (96 without a screen).
class TConvertisseurUnitesImp : public TConversionsUnitesImp {
public:
    explicit TConvertisseurUnitesImp(const QPaintDevice* ASortie);
    static TypeResolution ResolutionEcran();
};

// The edges of a cell frame: top, bottom, left, right, or the whole frame.
enum TypeTraitCellule : uint8_t { impTraitHaut, impTraitBas, impTraitGauche, impTraitDroite, impTraitCadre };
TLX_ENUM(TypeTraitCellule, impTraitHaut, impTraitBas, impTraitGauche, impTraitDroite, impTraitCadre)
using TypeTraitsCellule = TSet<TypeTraitCellule>;

// A font turned by an angle: the model's face, height and style, the angle in tenths of a
// degree, and the colour its text is written in.
struct TPoliceInclinee {
    QFont Police;
    int32_t Angle = 0;
    QColor Couleur;
};

class TDessinImp {
public:
    TDessinImp() = delete;

    // The colour that stands, as an image's background, for the canvas brush's.
    static QColor CouleurFondPinceau() { return QColor(); }

    // impTraitCadre: the closed frame alone; else top, right, bottom, left as flagged, the right
    // and bottom edges on Right and Bottom themselves.
    static void EncadrerRect(QPainter& ACanvas, const QRect& ARect, TypeTraitsCellule ATraits);
    static void PeindreRect(QPainter& ACanvas, const QRect& ARect, QColor AColor);
    // The same grown by the border to the right and to the bottom.
    static void PeindreRect(QPainter& ACanvas, const QRect& ARect, QColor AColor, int32_t AEpaisseurBord);
    static void TracerTrait(QPainter& ACanvas, int32_t X1, int32_t Y1, int32_t X2, int32_t Y2);
    static void TracerTraitDeCouleur(QPainter& ACanvas, int32_t X1, int32_t Y1, int32_t X2, int32_t Y2,
                                     QColor ACouleurTrait, Qt::PenStyle AStyleTrait);
    // Diagonal strokes of slope -1, AEspacement apart (AEspacement >= AEpaisseurPen >= 1), each
    // AEpaisseurPen one-pixel lines thick, the first APosXDepart to the right of the left edge:
    // a pixel (x, y) of the rectangle is inked when (x + y - Left - Top - APosXDepart) modulo
    // AEspacement is below AEpaisseurPen. A first stroke that would pass the spacing starts at the
    // left edge, thinner, so that the hatching of neighbouring rectangles joins.
    static void TracerHachureRect(QPainter& ACanvas, const QRect& ARect, int32_t AEspacement, QColor ACouleur,
                                  int32_t AEpaisseurPen, int32_t APosXDepart);
    // Black on a light background, white on a dark one.
    static QColor CouleurTexteSurFond(QColor AFond);
    static QColor GetCouleurPalette(int32_t AIndicePalette);
    // A copy of the model turned by AAngle tenths of a degree: bold (from the bold weight up) or
    // normal weight, italic, underline, strike-out, face and pitch of the model; the colour the
    // text is written in.
    static TPoliceInclinee CreerPoliceInclinee(const QFont& AModele, int32_t AAngle, QColor ACouleur = Qt::black);
    // The font's name and its pixel height from points (the current converter).
    static void FixerPolice(QPainter& ACanvas, const String& ANomPolice, int32_t AHauteurPoints);
    // One line in the rectangle, aligned (taLeftJustify top/left, taRightJustify bottom/right,
    // taCenter centred), cut with the marker when asked and it overflows.
    static void EcrireTexte(QPainter& ACanvas, const QRect& ARect, const String& ATexte, TAlignment AAlignHoriz,
                            TAlignment AAlignVert, bool ACouperSiDepasse, const String& ATexteCoupure);
    // The same at the largest height that fits, never below ATailleMin pixels (0: as it is).
    static void EcrireTexteAjuste(QPainter& ACanvas, const QRect& ARect, const String& ATexte, int32_t ATailleMin,
                                  TAlignment AAlignHoriz, TAlignment AAlignVert, bool ACouperSiDepasse,
                                  const String& ATexteCoupure);
    // A left and a right text on one line, shrunk together to fit.
    static void EcrireTextesDroiteEtGaucheAjustes(QPainter& ACanvas, const QRect& ARect, const String& ATexteDroite,
                                                  const String& ATexteGauche, int32_t ATailleMin, TAlignment AAlignVert);
    // Lines broken at the width and at each CR LF, LF or CR; False when nothing fits or a
    // character is wider than the rectangle.
    static bool EcrireTexteMultiligne(QPainter& ACanvas, const QRect& ARect, const String& ATexte,
                                      TAlignment AAlignHoriz, TAlignment AAlignVert, int32_t AMargeVertical,
                                      const String& ASeparateur, const String& ATexteCoupure);
    // The same bottom to top, fitted to the rectangle turned a quarter.
    static void EcrireTexteVerticalAjuste(QPainter& ACanvas, const QRect& ARect, const String& ATexte,
                                          int32_t ATailleMin, TAlignment AAlignHoriz, TAlignment AAlignVert,
                                          bool ACouperSiDepasse, const String& ATexteCoupure);
    // The largest pixel height at which the text fits the rectangle; 0 for an empty one. For
    // vertical text the rectangle's height is the length available and its width the height.
    static int32_t CalculerTaillePolice(QPainter& ACanvas, const QRect& ARect, const String& ATexte);
    static int32_t CalculerTaillePolice(QPainter& ACanvas, const QRect& ARect, const String& ATexte,
                                        bool AEstTexteVertical);
    // The height at which the text turned by AAngle degrees fits the rectangle's height,
    // negative (a font height value); 0 for an empty rectangle.
    static int32_t CalculerTaillePoliceAvecAngle(QPainter& ACanvas, const QRect& ARect, const String& ATexte,
                                                 double AAngle);
    // The fitted height of the widest line in a band ALargeur wide and one pixel higher than the
    // font; the font's height without lines.
    static int32_t CalculerTaillePoliceMultiLigne(QPainter& ACanvas, int32_t ALargeur, const std::vector<String>& AStrs);
    // The text turned by AAngle degrees, from (Left, Bottom - font height).
    static void EcrireTexteIncline(QPainter& ACanvas, const QRect& ARect, const String& ATexte, int32_t AAngle);
    // The text turned by AAngle degrees from near the bottom of the rectangle: at its left (a
    // margin of half a letter's height), at its right, or centred.
    static void EcrireTexteAvecAngle(QPainter& ACanvas, const QRect& ARect, const String& ATexte, double AAngle,
                                     TAlignment AAlignHoriz);
    // The text written bottom to top: vertically taLeftJustify ends it at the top,
    // taRightJustify starts it at the bottom, taCenter centres it; horizontally at the left, at
    // the right or centred. Cut to the rectangle's height with the marker when asked.
    static void EcrireTexteVertical(QPainter& ACanvas, const QRect& ARect, const String& ATexte, TAlignment AAlignHoriz,
                                    TAlignment AAlignVert, bool ACouperTexte, const String& ATexteCoupure);
    // Word wrap of one paragraph at the width; any character of ASeparateur is a break point.
    static bool DecomposerTexte(QPainter& ACanvas, const String& AChaine, int32_t ALargeurMax,
                                const String& ASeparateur, std::vector<String>& ALignes);
    static bool DecomposerTexteAvecRetourChariot(QPainter& ACanvas, const String& AChaine, int32_t ALargeurMax,
                                                 const String& ASeparateur, std::vector<String>& ALignes);
    // A filled four-point figure in AColor: the rectangle's top and bottom slid right by the
    // tangent of AAngle degrees times their heights, the figure ACoeffHauteur rectangle heights
    // above the bottom.
    static void EncadrerParallelogramme(QPainter& ACanvas, const QRect& ARect, double AAngle, double ACoeffHauteur,
                                        QColor AColor);
    // The square of side the smaller of ratio x height and ratio x width, centred.
    static QRect ReductionCarre(const QRect& ARect, double ARapportCarreRect);
    // The rectangle shrunk about its centre to the rate of its size (each side moved in by
    // (1 - rate) x size / 2, rounded), never inverted.
    static QRect ReduireRect(const QRect& ARect, double ATauxReduction);
    // The image stretched into the rectangle.
    static void DessinerImage(QPainter& ACanvas, const QRect& ARect, const QImage& ABmp);
    // The image on its background colour (CouleurFondPinceau: the canvas brush's; its
    // transparent pixels take it), in grey when asked (g = 0.3 R + 0.59 G + 0.11 B, rounded),
    // stretched into the rectangle. Nothing for a null image.
    static void DessinerImageSurCanvas(QPainter& ACanvas, const QRect& ARect, const QImage& AImage, bool ANiveauDeGris,
                                       QColor AColorFondImage);
    // Where the image goes in the rectangle at its own proportions: as large as it fits, against
    // the left, against the right or centred across, always centred down. The rectangle itself
    // for a null image.
    static QRect GetRectangleLimiteImage(QPainter& ACanvas, const QRect& ARect, const QImage& AImage,
                                         TAlignment AAlign);
    // Half-axes a across and b down; no fill when AColorBrush is invalid (QColor()).
    static void DessinerEllipseSurCanvas(QPainter& ACanvas, int32_t Xc, int32_t Yc, int32_t a, int32_t b,
                                         Qt::PenStyle AStylePen, QColor AColorPen, QColor AColorBrush);
    static void DessinerCercleSurCanvas(QPainter& ACanvas, int32_t Xc, int32_t Yc, int32_t r, Qt::PenStyle AStylePen,
                                        QColor AColorPen, QColor AColorBrush);

    static int32_t LargeurTexte(QPainter& ACanvas, const String& ATexte);
    static int32_t HauteurTexte(QPainter& ACanvas);
};

class TTraceDebug {
public:
    TTraceDebug() = delete;
    static void TraceZone(QPainter& ACanvas, const QRect& ARect, QColor AColor, const String& ATexte);
    static void TraceTexte(QPainter& ACanvas, const QRect& ARect, QColor AColor, const String& ATexte);
    // The line, then the text in a band one text height high from AX1 to AX2, below AY1 or
    // above it.
    static void TraceTrait(QPainter& ACanvas, int32_t AX1, int32_t AY1, int32_t AX2, int32_t AY2, QColor AColor,
                           const String& ATexte, bool ATexteDessous);
};

// A dash-dot rectangle (the footer's zone in debug).
void TracerRectangleDebug(QPainter& ACanvas, int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, QColor AColor);

QString EnQString(const String& s);
