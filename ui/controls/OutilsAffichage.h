#pragma once
// Drawing and sizing helpers of the library's controls: sizes fitted to a text under the
// library's graphic charter, text measures, the parent's background painted under a control,
// gradients, hatching, text output and shortening, the layout of a glyph and its caption in a
// button, a dotted focus frame and the corner region of the skinned wrappers.
//
// Rectangles given as QRect are read as the library reads them: Left, Top, and Right and
// Bottom one past the last pixel (Right = x() + width()).

#include "foundation/rtl/Guid.h"
#include "foundation/text/TypesAffichage.h"

#include <QRect>
#include <QRegion>
#include <QString>

#include <vector>

class QComboBox;
class QFont;
class QFontMetrics;
class QImage;
class QPainter;
class QPushButton;
class QWidget;

// A control that shows a value and lends an area to an in-place editor.
class IControleFacadeEdition {
public:
    static constexpr TGUID IID = TGUID::Parse("{331FC059-5A73-43ED-A37E-DB928F064646}");
    // In the control's client coordinates.
    virtual QRect GetRectEdition() = 0;

protected:
    ~IControleFacadeEdition() = default;
};

class TVqRetaillageObjet {
public:
    TVqRetaillageObjet() = delete;
    static int LargeurTexteSelonPolice(const QFont& AFont, const QString& ATexte);
    static int HauteurTexteSelonPolice(const QFont& AFont, const QString& ATexte);
    // Under the charter: the charter's font and height, width max(w, minimum) + margin; else
    // the text's width alone.
    static void RetaillerBoutonPourTexte(QPushButton& ABouton, const QString& ATexte, bool ASelonCharte);
    // Width: the widest of the items (and of the text when none is selected) + the margin.
    static void RetaillerComboFonctionContenu(QComboBox& ACombo, bool ASelonCharte);
};

class TVqDessinerObjet {
public:
    TVqDessinerObjet() = delete;
    // Paints the parent's background (and its own painting, not its other children) under
    // AControl, in AControl's coordinates. Nothing without a parent.
    static void DoTrans(QPainter& ACanvas, QWidget* AControl);
    // Bands of colour from one vertex to the next (at least two colours; fewer draw nothing).
    static void DrawGradient(QPainter& ACanvas, const QRect& ARect, bool AHorizontal,
                             const std::vector<TColor>& AColors);
    // Row by row: (y - Top + 1) mod (spacing + 1) pixels filled from the left, then gaps of
    // AEpaisseur pixels and runs of AEspacement pixels.
    static void DessinerHachures(QImage& ABitmap, const QRect& ARect, int AEspacement, int AEpaisseur, TColor ACouleur);
};

class TVqEcrireTexte {
public:
    TVqEcrireTexte() = delete;
    // A centred text that does not fit (width + 4 > rectangle width + 1) is left-aligned in the
    // rectangle narrowed by 3 on each side. "&" is shown as it is; one line unless AFormat asks
    // for word wrap (Qt::TextWordWrap).
    static void AfficherChaineDansCanvas(QPainter& ACanvas, const QRect& ARect, const QString& AText, int AFormat);
    static QString DoublerEperluette(const QString& ACaption);
    // The spaces French puts before "?", "!", ":", ";" and "»" and after "«" made unbreakable,
    // so that a wrapped text never leaves the sign alone at the start of a line.
    static QString EspacesInsecables(const QString& ATexte);
    // The text as shown: each "&" that marks an accelerator removed, "&&" shown as "&".
    static QString SansMnemonique(const QString& ACaption);
    // Removes characters from the end, adding the suffix, until the text is narrower than
    // ATaille; left whole when even one character and the suffix do not fit; empty for
    // ATaille <= 0.
    static void Truncate(QString& AChaine, const QFontMetrics* AMesure, int ATaille,
                         const QString& AStrAAjouterSiDepassement);
    // Shortens a path around "..." keeping its root, its last folder and its file name as long
    // as it can. ASeparateur: "/" here, "\\" for a Windows path.
    static QString TruncatePath(const QString& APath, const QFontMetrics* AMesure, int ATaille,
                                QChar ASeparateur = u'/');
};

// Paints the parent's background under the control (the skinned button's first layer).
void DessinerFondParent(QPainter& ACanvas, QWidget* AControl);

// Where the glyph and the text go in a button. ALayout: 0 glyph left, 1 right, 2 top, 3 bottom
// (others leave the outputs unset); AMargin -1 centres the block.
void CalculerDispositionBouton(int ALayout, const QRect& ARect, int AGw, int AGh, int ATw, int ATh, int AMargin,
                               int ASpacing, QPoint& AGlyph, QPoint& ATexte);
// Glyph frame AEtatGlyph (1-based) of a strip of ANumGlyphs frames side by side, and the
// caption (with its mnemonic), laid out as above; both one pixel lower and to the right when
// AEnfonce.
void DessinerGlyphEtTexte(QPainter& ACanvas, const QRect& ARect, int AMargin, bool AEnfonce, int AEtatGlyph,
                          int ANumGlyphs, const QImage& AGlyph, const QString& ACaption, int ALayout, int ASpacing);
// Every other pixel of the outline (right edge at x = Right, bottom at y = Bottom), from the
// top left corner; its first pixel when ADebutTrace. Nothing for an empty rectangle.
void DessinerCadrePointille(QPainter& ACanvas, const QRect& ARect, TColor ACouleur, bool ADebutTrace);
// The corner region of the skinned wrappers in the control's coordinates: AForme 0 rounded
// (5 x 5 ellipse), 1 cut by ten pixels, any other the whole rectangle.
QRegion RegionControleSkin(const QWidget& AControl, int AForme);
// A widget laid over part of a sibling on purpose, as one control's own parts overlap: a band of
// titles reaching into the corner of the other band, a painted tab under its neighbour's rounded
// end and the picture buttons on the current tab, the scroll arrows over the end of a tab strip,
// an edit typed in place over the label it changes.
// Said on the widget, for the galleries' check of overlapping siblings.
void MarquerSuperpose(QWidget& AWidget);
bool EstSuperpose(const QWidget& AWidget);
// The region of a rounded rectangle (Left, Top) to (Right - 1, Bottom - 1) excluded, corners of
// ellipse AEllipse x AEllipse, as the system's rounded-rectangle regions are (one pixel short of
// Right and Bottom: (0, 0, w + 1, h + 1) is the shape of a w x h control).
QRegion RegionRectangleArrondi(int ALeft, int ATop, int ARight, int ABottom, int AEllipse);
