#pragma once
// The grid of equal cells: a fixed number of columns and rows of one width and one height, a
// band of column titles above and a band of row titles on the left that scroll with the cells,
// scroll bars when not every cell fits, the selection of one row and one column through their
// titles, and separator lines whose kind the owner may choose line by line. The grid holds no
// data: it paints by walking every cell and asking its owner, through events, to move a cursor
// over its own data and to draw each visible cell (the teachers' availability grid, the
// timetable grids).
//
// Cells are (column, row) from 0. Cell coordinates are those of the cell panel, the whole
// extent of the cells (ColCount x ColWidth + 1 by RowCount x RowHeight + 1, its frame
// included) of which the scroll box shows VisibleCol x ColWidth + 1 by VisibleRow x RowHeight
// + 1: cell (c, r) covers (1 + c x ColWidth, 1 + r x RowHeight) over one cell size, its last
// column and row holding the line after it (the frame's, for the last one).

#include "ui/controls/VclListe.h"

#include <QAbstractScrollArea>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class QPainter;
class TCustomGrille;

struct TCoordonneeGrille {
    int32_t Colonne = 0;
    int32_t Ligne = 0;
    friend bool operator==(const TCoordonneeGrille&, const TCoordonneeGrille&) = default;
};
// A top-left cell.
struct TGrilleCoord {
    int32_t X = 0;
    int32_t Y = 0;
    friend bool operator==(const TGrilleCoord&, const TGrilleCoord&) = default;
};

// The direction of a band and the band that runs over its side's full length: ssHorizontal
// or ssVertical of TScrollStyle.
using TDirectionStyle = TScrollStyle;
using TCadreStyle = TScrollStyle;

enum TSeparateurGrille : uint8_t { ssDefaut, ssSeparateur, ssPlein, ssDemi, ssTiers };
// Titles on the cells (left, centred, right) or centred on the lines between them (caBarre,
// one title more).
enum TCadreAdjust : uint8_t { caBarre, caLeft, caCenter, caRight };
enum TypeSeparateur : uint8_t { sp_Aucun, sp_SimpleTrait, sp_Onglet, sp_OngletEspace, sp_Aplat };
enum TPrioriteAffichage : uint8_t { paLignes, paColonnes };
enum TGrilleOption : uint8_t { go_NoSelection, go_RowSelection, go_ColSelection, go_Selection };
enum TScrollingOption : uint8_t { so_Continu, so_Increments };
enum TEscapeOption : uint8_t { es_Clavier, es_ClickAilleurs };
TLX_ENUM(TEscapeOption, es_Clavier, es_ClickAilleurs)
using TEscapeOptions = TSet<TEscapeOption>;

TCoordonneeGrille CoordonneeGrille(int32_t ALigne, int32_t AColonne);
// The smallest rectangle that holds both (an empty one counts as none).
void UnionRectangles(const QRect& A, const QRect& B, QRect& C);
// The width in pixels of a text in a font.
int LargeurTexte(const QFont& AFont, const QString& AText);

// What a title carries: its last painted rectangle (in the band's drawing coordinates, those
// of the cells along its axis) and its number. Owners derive from it to attach their data.
class TInfosLibelle {
public:
    virtual ~TInfosLibelle() = default;
    QRect Rect;
    int32_t Indice = 0;
};

using TGrilleDrawCellEvent = std::function<void(TCustomGrille* ASender, int32_t ACol, int32_t ARow, const QRect& ARect)>;
using TSauveRestaureEvent = std::function<void(TCustomGrille* ASender)>;
using TAccederEvent = std::function<void(TCustomGrille* ASender, const TCoordonneeGrille& ACellCourante)>;
using TNotifyGrille = std::function<void(TCustomGrille* ASender)>;
// Draws title AIndex (from 1) itself; ARect may be changed to the rectangle to record. True
// when it drew.
using TGrilleDrawLabelTitreEvent = std::function<bool(TCustomGrille* ASender, QPainter& ACanvas, QRect& ARect,
                                                      int32_t AIndex, bool ASelectionne)>;
using TShapeLibellesMouseMoveEvent =
    std::function<void(TCustomGrille* ASender, Qt::KeyboardModifiers AShift, int AX, int AY, int32_t ACaseTitre)>;
// ARect in the grid's coordinates; ARepeindre asks the band to repaint.
using TShapeLibellesDblClickOnLibelleEvent =
    std::function<void(TCustomGrille* ASender, const QRect& ARect, TInfosLibelle* AInfos, bool& ARepeindre)>;
using TGrilleMouseEvent = std::function<void(TCustomGrille* ASender, Qt::MouseButton AButton, Qt::KeyboardModifiers AShift,
                                             int AX, int AY, const TCoordonneeGrille& ACoordonnees)>;
using TGrilleMouseMoveEvent = std::function<void(TCustomGrille* ASender, Qt::KeyboardModifiers AShift, int AX, int AY,
                                                 const TCoordonneeGrille& ACoordonnees)>;
using TGrilleSelectionEvent = std::function<void(TCustomGrille* ASender, const TCoordonneeGrille& ACoordonnees)>;
using TGrilleTopLeftMovedEvent = std::function<void(TCustomGrille* ASender, TGrilleCoord AOld, TGrilleCoord ANew)>;
using TSeparateurGrilleEvent =
    std::function<TSeparateurGrille(TCustomGrille* ASender, TDirectionStyle ADirection, const TCoordonneeGrille& ACoordonnees)>;
using TEscapeEvent = std::function<void(TCustomGrille* ASender, TEscapeOption AUserAction)>;
using TRequeteAfficherHintEvent = std::function<bool(TCustomGrille* ASender, int AX, int AY, const TCoordonneeGrille& ACell)>;

// A band of titles: column titles above the cells (ssHorizontal) or row titles on their left
// (ssVertical). The titles follow the cells when they scroll; each title's object is owned by
// the band.
class TCadreLibelles : public QWidget {
public:
    TCadreLibelles(TCustomGrille* AGrille, TDirectionStyle ADirection);
    ~TCadreLibelles() override;

    TDirectionStyle Direction() const { return FDirection; }
    TCadreAdjust Adjust() const { return FAdjust; }
    void SetAdjust(TCadreAdjust AValue);
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool AValue);
    int Orientation() const { return FOrientation; }
    void SetOrientation(int AValue);
    TypeSeparateur Separateur() const { return FSeparateur; }
    // Stored only: the next paint shows it.
    void SetSeparateur(TypeSeparateur AValue) { FSeparateur = AValue; }

    const QStringList& Libelles() const { return FLibelles; }
    // Frees the former titles' objects; the band takes those given (by index, may be shorter).
    void SetLibelles(const QStringList& ALibelles, std::vector<std::unique_ptr<TInfosLibelle>> AObjets = {});
    TInfosLibelle* GetInfosLibelle(int32_t N) const;
    // (0, 0, 0, 0) when the title has no object.
    QRect GetLibelleRect(int32_t N) const;
    // Gives the title a plain object when it has none.
    void SetLibelleRect(int32_t N, const QRect& ARect);
    // The lowest title whose recorded rectangle holds the point (drawing coordinates), or -1.
    int32_t LibelleEnPosition(int AX, int AY) const;
    void ViderLibelles();

    // From the band's coordinates to its drawing coordinates (those of the cells along its
    // axis, scrolled), and back.
    QPoint VersDessin(QPoint APoint) const;
    QPoint DepuisDessin(QPoint APoint) const;
    // Where the cells' origin stands in the band, along its axis.
    int Origine() const { return FOrigine; }
    void SetOrigine(int AValue) { FOrigine = AValue; }

protected:
    void paintEvent(QPaintEvent* AEvent) override;
    void mousePressEvent(QMouseEvent* AEvent) override;
    void mouseDoubleClickEvent(QMouseEvent* AEvent) override;
    void mouseMoveEvent(QMouseEvent* AEvent) override;
    void leaveEvent(QEvent* AEvent) override;

private:
    void DessinerSeparateur(QPainter& P, int APosition, int ATaille, int& AOnglet, int AGenre);
    int Decalage() const;

    TCustomGrille* FGrille;
    TDirectionStyle FDirection;
    TCadreAdjust FAdjust = caLeft;
    bool FTransparent = false;
    int FOrientation = 0;
    TypeSeparateur FSeparateur = sp_Aucun;
    QStringList FLibelles;
    std::vector<std::unique_ptr<TInfosLibelle>> FInfos;
    int FOrigine = 0;
};

// The part of the grid that scrolls: its viewport shows the cell panel.
class TGrilleScrollBox : public QAbstractScrollArea {
public:
    explicit TGrilleScrollBox(TCustomGrille* AGrille);
    TCustomGrille* Grille() const { return FGrille; }
    // The top-left before the last scroll, for the top-left events.
    void ScrollContenu(int ADx, int ADy) { scrollContentsBy(ADx, ADy); }

protected:
    void scrollContentsBy(int ADx, int ADy) override;
    bool viewportEvent(QEvent* AEvent) override;

private:
    TCustomGrille* FGrille;
};

class TCustomGrille : public QWidget {
public:
    // AInitialiser false: the derived class that overrides CreerScrollBox calls Initialiser
    // from its own constructor (a virtual call in the base's constructor reaches the base).
    explicit TCustomGrille(QWidget* AParent = nullptr, bool AInitialiser = true);
    ~TCustomGrille() override;
    void Initialiser();

    int32_t ColCount() const { return FColCount; }
    void SetColCount(int32_t AValue);
    int32_t RowCount() const { return FRowCount; }
    void SetRowCount(int32_t AValue);
    int32_t VisibleCol() const { return FVisibleCol; }
    void SetVisibleCol(int32_t AValue);
    int32_t VisibleRow() const { return FVisibleRow; }
    void SetVisibleRow(int32_t AValue);
    int32_t ColWidth() const { return FColWidth; }
    void SetColWidth(int32_t AValue);
    int32_t RowHeight() const { return FRowHeight; }
    void SetRowHeight(int32_t AValue);
    int32_t MinColWidth() const { return FMinColWidth; }
    void SetMinColWidth(int32_t AValue);
    int32_t MinRowHeight() const { return FMinRowHeight; }
    void SetMinRowHeight(int32_t AValue);
    int32_t CellulesParLigne() const { return FCellulesParLigne; }
    void SetCellulesParLigne(int32_t AValue);
    int32_t CellulesParColonne() const { return FCellulesParColonne; }
    void SetCellulesParColonne(int32_t AValue);
    bool CellulesAvantLignes() const { return FCellulesAvantLignes; }
    void SetCellulesAvantLignes(bool AValue);
    bool Cell3D() const { return FCell3D; }
    void SetCell3D(bool AValue);
    bool UneSeuleInfo() const { return FUneSeuleInfo; }
    void SetUneSeuleInfo(bool AValue) { FUneSeuleInfo = AValue; }
    TPrioriteAffichage PrioriteAffichage() const { return FPrioriteAffichage; }
    void SetPrioriteAffichage(TPrioriteAffichage AValue);
    TGrilleOption GrilleOption() const { return FGrilleOption; }
    void SetGrilleOption(TGrilleOption AValue);
    TScrollingOption ScrollingOption() const { return FScrollingOption; }
    void SetScrollingOption(TScrollingOption AValue) { FScrollingOption = AValue; }
    TEscapeOptions EscapeOptions() const { return FEscapeOptions; }
    void SetEscapeOptions(TEscapeOptions AValue) { FEscapeOptions = AValue; }
    int32_t GrilleBevelWidth() const { return FGrilleBevelWidth; }
    void SetGrilleBevelWidth(int32_t AValue);
    TColor GrilleColor() const { return FGrilleColor; }
    void SetGrilleColor(TColor AValue);
    TColor LinesColor() const { return FLinesColor; }
    void SetLinesColor(TColor AValue);
    TColor LinesColorCadre() const { return FLinesColorCadre; }
    void SetLinesColorCadre(TColor AValue);
    TCadreStyle CadrePrioritaire() const { return FCadrePrioritaire; }
    void SetCadrePrioritaire(TCadreStyle AValue);
    TCadreAdjust HorzCadreAdjust() const { return FCadreColonnes->Adjust(); }
    void SetHorzCadreAdjust(TCadreAdjust AValue);
    TCadreAdjust VertCadreAdjust() const { return FCadreLignes->Adjust(); }
    void SetVertCadreAdjust(TCadreAdjust AValue);
    int VertCadreOrientation() const { return FCadreLignes->Orientation(); }
    void SetVertCadreOrientation(int AValue) { FCadreLignes->SetOrientation(AValue); }
    const QStringList& TitreColonnes() const { return FCadreColonnes->Libelles(); }
    void SetTitreColonnes(const QStringList& ATitres, std::vector<std::unique_ptr<TInfosLibelle>> AObjets = {});
    const QStringList& TitreLignes() const { return FCadreLignes->Libelles(); }
    void SetTitreLignes(const QStringList& ATitres, std::vector<std::unique_ptr<TInfosLibelle>> AObjets = {});
    int32_t EpaisseurTitreColonnes() const { return FEpaisseurTitreColonnes; }
    void SetEpaisseurTitreColonnes(int32_t AValue);
    int32_t EpaisseurTitreLignes() const { return FEpaisseurTitreLignes; }
    void SetEpaisseurTitreLignes(int32_t AValue);
    bool TitreColonnesTransparent() const { return FCadreColonnes->Transparent(); }
    void SetTitreColonnesTransparent(bool AValue) { FCadreColonnes->SetTransparent(AValue); }
    bool TitreLignesTransparent() const { return FCadreLignes->Transparent(); }
    void SetTitreLignesTransparent(bool AValue) { FCadreLignes->SetTransparent(AValue); }
    TypeSeparateur SeparateurTitreColonne() const { return FCadreColonnes->Separateur(); }
    void SetSeparateurTitreColonne(TypeSeparateur AValue) { FCadreColonnes->SetSeparateur(AValue); }
    TypeSeparateur SeparateurTitreLigne() const { return FCadreLignes->Separateur(); }
    void SetSeparateurTitreLigne(TypeSeparateur AValue) { FCadreLignes->SetSeparateur(AValue); }
    int32_t MargeDroite() const { return FMargeDroite; }
    void SetMargeDroite(int32_t AValue);
    int32_t MargeBasse() const { return FMargeBasse; }
    void SetMargeBasse(int32_t AValue);
    Qt::CursorShape GrilleCursor() const;
    void SetGrilleCursor(Qt::CursorShape AValue);

    // 1-based, 0: none.
    int32_t LigneSelectionnee() const { return FLigneSelectionnee; }
    int32_t ColonneSelectionnee() const { return FColonneSelectionnee; }
    void SetLigneSelectionnee(int32_t N);
    void SetColonneSelectionnee(int32_t N);

    // The cell under a point of the cell panel, clamped to the cells (-1 for a count of 0).
    TCoordonneeGrille CelluleEnPosition(int AX, int AY) const;
    // Scrolls so that the cell becomes the first or last visible one on each axis it lies out.
    void RendreVisible(const TCoordonneeGrille& ACellule);
    // The kind of the line at the start of row (ssHorizontal) or column (ssVertical) N: the
    // owner's answer, else full every CellulesParLigne (Colonne) lines, halves midway, quarters
    // between.
    TSeparateurGrille SeparateurLigne(TDirectionStyle ADirection, int32_t N);
    // The cell panel's rectangle in the scroll box's viewport (its origin negative once
    // scrolled) and the viewport.
    QRect RectPanneauCellules() const;
    QWidget* PanneauCellules() const;
    TGrilleScrollBox* ScrollBox() const { return FScrollBox; }
    TCadreLibelles* CadreColonnes() const { return FCadreColonnes; }
    TCadreLibelles* CadreLignes() const { return FCadreLignes; }
    // The painter of the cell panel while it paints (in cell-panel coordinates), else null.
    QPainter* Canvas() const { return FCanvas; }
    // The layout: cell sizes from the visible counts and the room, the scroll box and bands
    // placed.
    void Redimensionner();
    // Paints the cells of the clip region (cell-panel coordinates) on APainter.
    void PeindreCellules(QPainter& APainter, const QRegion& AClip);
    // Mouse on the cell panel (its coordinates).
    void SourisEnfoncee(Qt::MouseButton AButton, Qt::MouseButtons AButtons, Qt::KeyboardModifiers AShift, int AX, int AY);
    void SourisDeplacee(Qt::MouseButtons AButtons, Qt::KeyboardModifiers AShift, int AX, int AY);
    void SourisRelachee(Qt::MouseButton AButton, Qt::KeyboardModifiers AShift, int AX, int AY);
    void SourisEntree();
    void SourisSortie();
    // A click on one of the grid's parts (ASurCellules: on a control placed on the cells).
    void ClicInterne(bool ASurCellules = false);
    // A press on a band's title area, a move over it (drawing coordinates).
    void TitrePresse(TCadreLibelles* ACadre, int AX, int AY);

    // Events.
    TGrilleDrawCellEvent OnDrawCell;
    TSauveRestaureEvent SurSauverPointeursLigne, SurSauverPointeursColonne;
    TAccederEvent SurAccederAuPremierLigne, SurAccederAuPremierColonne;
    TAccederEvent SurAvancerLigne, SurAvancerColonne;
    TSauveRestaureEvent SurRestaurerPointeursLigne, SurRestaurerPointeursColonne;
    TNotifyGrille OnPrePaint, OnPostPaint, OnPreResize, OnPostResize;
    TGrilleDrawLabelTitreEvent OnDrawLabelTitreLigne, OnDrawLabelTitreColonne;
    TShapeLibellesMouseMoveEvent SurTitreColonneMouseMove, SurTitreLigneMouseMove;
    TShapeLibellesDblClickOnLibelleEvent SurTitreColonneDblClickOnLibelle, SurTitreLigneDblClickOnLibelle;
    TNotifyGrille SurEnteteColonnesLeave, SurEnteteLignesLeave;
    TGrilleMouseEvent SurGrilleMouseDown, SurGrilleMouseUp, SurGrilleRightClick;
    TGrilleMouseMoveEvent SurGrilleMouseMove;
    TNotifyGrille SurGrilleEnter, SurGrilleLeave;
    TGrilleSelectionEvent SurRowSelectionChange, SurColSelectionChange;
    TNotifyGrille OnTopLeftChanged;
    TGrilleTopLeftMovedEvent OnTopLeftMoved;
    TSeparateurGrilleEvent SurRequeteSeparateurGrille;
    TEscapeEvent SurEscape;
    TRequeteAfficherHintEvent SurRequeteAfficherHint;
    TNotifyGrille OnClick;

    // Scrolling, on the scroll box's bars.
    virtual int GetScrollPosition(bool AHorizontal) const;
    virtual void SetScrollPosition(bool AHorizontal, int AValue);
    TGrilleCoord GetTopLeft() const { return TopLeftPour(GetScrollPosition(true), GetScrollPosition(false)); }
    // The top-left cell for these scroll positions: the nearest cell (the skinned grid
    // truncates).
    virtual TGrilleCoord TopLeftPour(int AHorizontale, int AVerticale) const;
    virtual void SetTopLeft(int32_t ACol, int32_t ARow);
    virtual bool ScrollBarVisible(bool AHorizontal) const;
    virtual void SetScrollBarVisible(bool AHorizontal, bool AVisible);
    virtual int GetScrollIncrement(bool AHorizontal) const;
    virtual void SetScrollIncrement(bool AHorizontal, int AValue);
    virtual int ScrollBarWidth(bool AHorizontal) const;
    virtual int ScrollBarHeight(bool AHorizontal) const;
    // The pen of the title separators.
    virtual TColor GetCouleurSeparateurs() const;
    // Raises OnTopLeftMoved with the new top-left, and OnTopLeftChanged when it moved.
    virtual void TopLeftMoved(TGrilleCoord AOld);
    // A scroll of the bar by the user (AHorizontal) to APosition, before it applies: the
    // position to apply (the grid keeps it; whole cells with so_Increments).
    virtual int CorrigerDefilement(bool AHorizontal, int AAncienne, int APosition);

protected:
    virtual void PrePaint();
    virtual void PostPaint();
    virtual void PreResize();
    virtual void PostResize();
    virtual void ColCountChanged() {}
    virtual void RowCountChanged() {}
    virtual TGrilleScrollBox* CreerScrollBox();
    virtual void InitialiserScrollBox() {}
    virtual void AjusterScrollBox() {}
    virtual void DebutSansCreationBloc() {}
    virtual void TopLeftChanged();
    virtual void DrawCell(int32_t ACol, int32_t ARow, const QRect& ARect);
    virtual void SauverPointeursLigne();
    virtual void SauverPointeursColonne();
    virtual void AccederAuPremierLigne(const TCoordonneeGrille& ACell);
    virtual void AccederAuPremierColonne(const TCoordonneeGrille& ACell);
    virtual void AvancerLigne(const TCoordonneeGrille& ACell);
    virtual void AvancerColonne(const TCoordonneeGrille& ACell);
    virtual void RestaurerPointeursLigne();
    virtual void RestaurerPointeursColonne();

    void resizeEvent(QResizeEvent* AEvent) override;
    void keyPressEvent(QKeyEvent* AEvent) override;
    void mousePressEvent(QMouseEvent* AEvent) override;

    TGrilleScrollBox* FScrollBox = nullptr;

private:
    void Escape(TEscapeOption AAction);
    void DessinerLignes(QPainter& P, const QRect& AClip, bool AHorizontales);
    void RepeindreCellules();
    void DeciderBarres();

    TCadreLibelles* FCadreColonnes;
    TCadreLibelles* FCadreLignes;
    QPainter* FCanvas = nullptr;
    int32_t FColCount = 6, FRowCount = 20;
    int32_t FVisibleCol = 6, FVisibleRow = 6;
    int32_t FVisibleColVoulu = 6, FVisibleRowVoulu = 6;
    int32_t FColWidth = 50, FRowHeight = 10;
    int32_t FMinColWidth = 0, FMinRowHeight = 0;
    int32_t FCellulesParLigne = 2, FCellulesParColonne = 1;
    bool FCellulesAvantLignes = true;
    bool FCell3D = true;
    bool FUneSeuleInfo = false;
    TPrioriteAffichage FPrioriteAffichage = paLignes;
    TGrilleOption FGrilleOption = go_NoSelection;
    TScrollingOption FScrollingOption = so_Continu;
    TEscapeOptions FEscapeOptions;
    int32_t FGrilleBevelWidth = 1;
    TColor FGrilleColor;
    TColor FLinesColor = 0xFFFFFF;
    TColor FLinesColorCadre = 0xFFFFFF;
    TCadreStyle FCadrePrioritaire = ssHorizontal;
    int32_t FEpaisseurTitreColonnes = 30, FEpaisseurTitreLignes = 30;
    int32_t FMargeDroite = 0, FMargeBasse = 0;
    int32_t FLigneSelectionnee = 0, FColonneSelectionnee = 0;
    bool FSourisEnfoncee = false;
    int FEtatBloc = 0;
    TCoordonneeGrille FDerniereCelluleHint{-1, -1};
    bool FEnDisposition = false;
};
