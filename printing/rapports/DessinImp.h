#pragma once
// What all drawing of the print engine goes through: the unit converter over a Qt paint device
// (its logical resolution), and TDessinImp, class methods that frame, fill and write text fitted
// into rectangles of device pixels on a QPainter (the "canvas"). The painter's pen, brush and
// font are as they were after each call unless said. TTraceDebug draws the labelled dash-dot
// zones of a report run with its debug switch.

#include "foundation/rtl/String.h"
#include "foundation/text/TypesAffichage.h"
#include "printing/commun/ConvertisseurUnites.h"

#include <QColor>
#include <QRect>

#include <memory>
#include <vector>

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

class TDessinImp {
public:
    TDessinImp() = delete;

    // impTraitCadre: the closed frame alone; else top, right, bottom, left as flagged, the right
    // and bottom edges on Right and Bottom themselves.
    static void EncadrerRect(QPainter& ACanvas, const QRect& ARect, TypeTraitsCellule ATraits);
    static void PeindreRect(QPainter& ACanvas, const QRect& ARect, QColor AColor);
    // Black on a light background, white on a dark one.
    static QColor CouleurTexteSurFond(QColor AFond);
    static QColor GetCouleurPalette(int32_t AIndicePalette);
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
    // Lines broken at the width; False when nothing fits or a character is wider than the rectangle.
    static bool EcrireTexteMultiligne(QPainter& ACanvas, const QRect& ARect, const String& ATexte,
                                      TAlignment AAlignHoriz, TAlignment AAlignVert, int32_t AMargeVertical,
                                      const String& ASeparateur, const String& ATexteCoupure);
    // The largest pixel height at which the text fits the rectangle; 0 for an empty one.
    static int32_t CalculerTaillePolice(QPainter& ACanvas, const QRect& ARect, const String& ATexte);
    // Word wrap of one paragraph at the width; any character of ASeparateur is a break point.
    static bool DecomposerTexte(QPainter& ACanvas, const String& AChaine, int32_t ALargeurMax,
                                const String& ASeparateur, std::vector<String>& ALignes);
    static bool DecomposerTexteAvecRetourChariot(QPainter& ACanvas, const String& AChaine, int32_t ALargeurMax,
                                                 const String& ASeparateur, std::vector<String>& ALignes);
    static int32_t LargeurTexte(QPainter& ACanvas, const String& ATexte);
    static int32_t HauteurTexte(QPainter& ACanvas);
};

class TTraceDebug {
public:
    TTraceDebug() = delete;
    static void TraceZone(QPainter& ACanvas, const QRect& ARect, QColor AColor, const String& ATexte);
    static void TraceTexte(QPainter& ACanvas, const QRect& ARect, QColor AColor, const String& ATexte);
};

QString EnQString(const String& s);
