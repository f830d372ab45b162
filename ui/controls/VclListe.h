#pragma once
// The list control of the administration windows: a grid of cells that owns no data. Rows are
// lines of the owner's data, columns its fields; the list keeps the geometry (column widths,
// row heights, fixed rows and columns), the scroll position, the current cell and a set of
// selected lines, and asks its owner through events for everything else: the cells' drawing,
// whether a line may be selected, created, changed, moved or deleted, and what to do when the
// user does so. While it paints, it walks the owner's data row by row (save, first, next...,
// restore) so that the owner keeps a cursor on its data.
//
// Cells are (column, row), both from 0 over every column and row, fixed ones included. Line n
// (n >= 1) is row FixedRows - 1 + n; line 0 is the creation line when AvecCreation is set.
// The selection holds line numbers.
//
// TTlxCustomAbstractList holds the behaviour (model, layout and scrolling, painting, mouse and
// keyboard, in-place edits); TTlxDrawAbstractList adds the drawing list's seven events;
// TTlxStringList (TlxStringList.h) the named columns.

#include "foundation/collections/EnsembleDe.h"
#include "foundation/rtl/DateTime.h"
#include "foundation/rtl/Exceptions.h"
#include "foundation/rtl/Set.h"
#include "foundation/text/TypesAffichage.h"
#include "ui/controls/SaisieDynamique.h"

#include <QAbstractScrollArea>
#include <QPointer>

#include <functional>
#include <vector>

class QMenu;
class QTimer;
class TCanevasListe;
class TFantome;

struct TListCoord {
    int32_t X = 0; // column
    int32_t Y = 0; // row
    friend bool operator==(const TListCoord& A, const TListCoord& B) = default;
};

enum TListOption : uint8_t {
    goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goRangeSelect, goRowSizing, goColSizing, goRowMoving,
    goColMoving, goEditing, goTabs, goThumbTracking
};
TLX_ENUM(TListOption, goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goRangeSelect, goRowSizing, goColSizing,
         goRowMoving, goColMoving, goEditing, goTabs, goThumbTracking)
using TListOptions = TSet<TListOption>;

enum TTlxOption : uint8_t {
    AvecMultiSelec, AvecCreation, AvecSuppression, AvecModification, SansSelection, AvecToggle, AvecDeplacement
};
TLX_ENUM(TTlxOption, AvecMultiSelec, AvecCreation, AvecSuppression, AvecModification, SansSelection, AvecToggle,
         AvecDeplacement)
using TTlxOptions = TSet<TTlxOption>;

enum TListDrawStateKind : uint8_t { gdSelected, gdFixed };
TLX_ENUM(TListDrawStateKind, gdSelected, gdFixed)
using TListTlxDrawState = TSet<TListDrawStateKind>;

enum TScrollStyle : uint8_t { ssNone, ssHorizontal, ssVertical, ssBoth };

class EInvalidListOperation : public Exception {
public:
    using Exception::Exception;
};

// Column widths, row heights and tab stops: element 0 holds the count n, elements 1..n the
// values of columns (rows) 0..n-1. Empty: every entry has its default.
using TEtendue = std::vector<int32_t>;
// Changes the count by AAmount from AStart (entries from there to the end take the default).
void ModifierEtendue(TEtendue& AEtendue, int32_t AStart, int32_t AAmount, int32_t ADefaut);
// New count, entries kept, new ones defaulted.
void AjusterEtendue(TEtendue& AEtendue, int32_t ANouveauNombre, int32_t ADefaut);
// Moves one entry (positions in the block: column + 1), those between shifting.
void DeplacerDansEtendue(TEtendue& AEtendue, int32_t ADe, int32_t AA);
bool EtenduesEgales(const TEtendue& A, const TEtendue& B);

// The layout of the view for a client size.
struct InfosDessin {
    int32_t LargeurLigneH = 0;
    int32_t LargeurLigneV = 0;
    int32_t LimiteFixeH = 0;
    int32_t LimiteFixeV = 0;
    int32_t LimiteGrilleH = 0;
    int32_t LimiteGrilleV = 0;
    int32_t LimiteDefilementH = 0;
    int32_t LimiteFixeV2 = 0;
    int32_t EtendueV = 0;
    int32_t EtendueH = 0;
    int32_t DerniereColonneVisible = 0;
    int32_t DerniereLigneVisible = 0;
    int32_t LimiteVisibleH = 0;
    int32_t LimiteVisibleV = 0;
};

class TTlxCustomAbstractList;

using TSelectEvent = std::function<void(TTlxCustomAbstractList* ASender)>;
using TSizeEvent = std::function<void(TTlxCustomAbstractList* ASender, int32_t ANumero)>;
using TRequeteEvent = std::function<bool(TTlxCustomAbstractList* ASender, TListCoord ACellule)>;
using TCreationEvent = std::function<bool(TTlxCustomAbstractList* ASender)>;
using TDeplacementEvent = std::function<void(TTlxCustomAbstractList* ASender, Qt::MouseButton AButton,
                                             Qt::KeyboardModifiers AShift, int AX, int AY)>;
using TChaineEvent = std::function<QString(TTlxCustomAbstractList* ASender, int32_t ACol, int32_t ARow)>;
using TColorEvent = std::function<void(TTlxCustomAbstractList* ASender, QColor& ACouleurFond, QColor& ACouleurForme)>;
using TParseurEvent = std::function<int32_t(TTlxCustomAbstractList* ASender, const QString& AChaine)>;
using TTlxContinuerEditionProc = std::function<void(TTlxCustomAbstractList* ASender, TListCoord ACellule,
                                                    TypeToucheDeValidation ATouche, TListCoord& AOffset)>;
using TTlxTerminerEditionProc = std::function<void(TTlxCustomAbstractList* ASender)>;
using TTlxTerminerCreationProc = std::function<bool(TTlxCustomAbstractList* ASender)>;
using THintEvent = std::function<QString(TTlxCustomAbstractList* ASender, int32_t ACol, int32_t ARow)>;
using TMovedEvent = std::function<void(TTlxCustomAbstractList* ASender, int32_t AFromIndex, int32_t AToIndex)>;
using TTlxDrawCellEvent = std::function<void(TTlxCustomAbstractList* ASender, int32_t ACol, int32_t ARow, QRect& ARect,
                                             TListTlxDrawState AState)>;
using TSelectCellEvent = std::function<void(TTlxCustomAbstractList* ASender, int32_t ACol, int32_t ARow, bool& ACanSelect)>;
using TTopLeftEvent = std::function<void(TTlxCustomAbstractList* ASender, TListCoord AOld, TListCoord ANew)>;
using TNotifyListe = std::function<void(TTlxCustomAbstractList* ASender)>;
using TDecalageEvent = std::function<void(TTlxCustomAbstractList* ASender, int32_t AValeur)>;

class TTlxCustomAbstractList : public QAbstractScrollArea {
public:
    explicit TTlxCustomAbstractList(QWidget* AOwner = nullptr);
    ~TTlxCustomAbstractList() override;

    // --- Counts, fixed parts, sizes
    int32_t ColCount() const { return FColCount; }
    void SetColCount(int32_t AValue);
    int32_t RowCount() const { return FRowCount; }
    void SetRowCount(int32_t AValue);
    int32_t FixedCols() const { return FFixedCols; }
    void SetFixedCols(int32_t AValue);
    int32_t FixedRows() const { return FFixedRows; }
    void SetFixedRows(int32_t AValue);
    int32_t RightFixedCols() const { return FRightFixedCols; }
    void SetRightFixedCols(int32_t AValue);
    int32_t DefaultColWidth() const { return FDefaultColWidth; }
    void SetDefaultColWidth(int32_t AValue);
    int32_t DefaultRowHeight() const { return FDefaultRowHeight; }
    void SetDefaultRowHeight(int32_t AValue);
    int32_t DefaultMinColWidth() const { return FDefaultMinColWidth; }
    void SetDefaultMinColWidth(int32_t AValue);
    int32_t GetColWidths(int32_t AIndex) const;
    void SetColWidths(int32_t AIndex, int32_t AValue);
    int32_t GetRowHeights(int32_t AIndex) const;
    void SetRowHeights(int32_t AIndex, int32_t AValue);
    bool GetTabStops(int32_t AIndex) const;
    void SetTabStops(int32_t AIndex, bool AValue);
    const TEtendue& LargeursColonnes() const { return FLargeursColonnes; }
    const TEtendue& HauteursLignes() const { return FHauteursLignes; }
    // The number of lines, a mode (2: the selection brought into view) and a first line shown.
    void DefinirNombreLignes(int32_t ANombre, int32_t AMode, int32_t ALigneHaut);

    // --- Options and colours
    TListOptions Options() const { return FOptions; }
    void SetOptions(TListOptions AValue);
    TTlxOptions TlxOptions() const { return FTlxOptions; }
    void SetTlxOptions(TTlxOptions AValue);
    // The cursor the list shows over its cells (its owner may change it as the mouse moves).
    void SetCurseurNormal(const QCursor& ACurseur) { FCurseurNormal = ACurseur; }
    int32_t ListLineWidth() const { return FListLineWidth; }
    void SetListLineWidth(int32_t AValue);
    TColor FixedColor() const { return FFixedColor; }
    void SetFixedColor(TColor AValue);
    TColor CreateColor() const { return FCreateColor; }
    void SetCreateColor(TColor AValue);
    TColor Color() const { return FColor; }
    void SetColor(TColor AValue);
    bool BorderStyleSingle() const { return FBordureSimple; }
    void SetBorderStyleSingle(bool AValue);
    TScrollStyle ScrollBars() const { return FScrollBars; }
    void SetScrollBars(TScrollStyle AValue);
    bool DefaultDrawing() const { return FDefaultDrawing; }
    void SetDefaultDrawing(bool AValue) { FDefaultDrawing = AValue; }
    bool Editable() const { return FEditable; }
    void SetEditable(bool AValue) { FEditable = AValue; }
    bool ShowTlxHint() const { return FShowTlxHint; }
    void SetShowTlxHint(bool AValue) { FShowTlxHint = AValue; }
    bool ShowTlxLigne() const { return FShowTlxLigne; }
    void SetShowTlxLigne(bool AValue) { FShowTlxLigne = AValue; }
    bool ModeSkinne() const { return FModeSkinne; }
    void SetModeSkinne(bool AValue);
    // The six colours: the skin's in the skinned mode, else fixed or the list's own.
    TColor CouleurSelection() const;
    TColor CouleurFond() const;
    TColor CouleurLignes() const;
    TColor CouleurLignesFixes() const;
    TColor CouleurTexteFixe() const;
    TColor CouleurTexteCreation() const;
    void SetCouleurSelection(TColor AValue);
    void SetCouleurFond(TColor AValue);
    void SetCouleurLignes(TColor AValue);
    void SetCouleurLignesFixes(TColor AValue);
    void SetCouleurTexteFixe(TColor AValue);
    void SetCouleurTexteCreation(TColor AValue);
    QString LibelleCreation;
    QString LibelleCreationLong;
    // Pops up over the selected lines only.
    void SetPopupMenu(QMenu* AMenu);
    QMenu* ContextMenuPopup() const;

    // --- Current cell, top-left, selection
    TListCoord Courant() const { return FCourant; }
    TListCoord Ancre() const { return FAncre; }
    TListCoord HautGauche() const { return FHautGauche; }
    int32_t LeftCol() const { return FHautGauche.X; }
    int32_t TopRow() const { return FHautGauche.Y; }
    void Initialiser();
    uint32_t GetLigneSelectionnee(int32_t AIndex) const;
    int32_t NombreLignesSelectionnees() const { return FSelection.FCount; }
    bool EstLigneSelectionnee(uint32_t ALigne) const;
    bool AjouterLigneSelection(uint32_t ALigne) { return FSelection.Add(ALigne); }
    bool RetirerLigneSelection(uint32_t ALigne) { return FSelection.Remove(ALigne); }
    void DefinirLignesSelectionnees(std::span<const uint32_t> AValeurs);
    void EffacerSelection() { FSelection = TypeEnsembleCardinal(); }
    void ViderSelection();
    void AffecterSelection(const TypeEnsembleCardinal& ANouvelle);
    const TypeEnsembleCardinal& Selection() const { return FSelection; }
    void SelectionnerLigne(TListCoord ACellule);
    void SignalerSelection(QObject* ASender = nullptr);
    QRect RectangleSelection() const; // in cells: left, top, right, bottom (inclusive)
    void DeplacerCourant(int32_t ACol, int32_t ARow, bool ADeplacerAncre);
    void ActiverCellule(int32_t ACol, int32_t ARow, bool ADeplacerAncre);

    // --- Layout, hit testing, scrolling
    void CalculerInfosFixes(InfosDessin& AInfo, int32_t ALargeur) const;
    void CalculerInfosDessinXY(InfosDessin& AInfo, int32_t ALargeur, int32_t AHauteur) const;
    void CalculerInfosDessin(InfosDessin& AInfo) const;
    int32_t PositionColonne(int32_t AColonne, const InfosDessin& AInfo) const;
    int32_t PositionLigne(int32_t ALigne, const InfosDessin& AInfo) const;
    // A zone of cells (left, top, right, bottom) in pixels; with or without its lines.
    QRect CalculerRectangle(const QRect& AZone, bool AAvecLigne) const;
    QRect RectangleZone(int32_t AGauche, int32_t AHaut, int32_t ADroite, int32_t ABas) const;
    QRect RectangleCellule(int32_t ACol, int32_t ARow) const;
    QRect RectangleCelluleEcran(int32_t ACol, int32_t ARow) const;
    TListCoord CoordonneesCellule(int32_t AX, int32_t AY, const InfosDessin& AInfo) const;
    TListCoord CelluleALaPosition(int32_t AX, int32_t AY) const;
    void CelluleALaPositionLigneColonne(int32_t AX, int32_t AY, int32_t& ARow, int32_t& ACol) const;
    TListCoord CalculerHautGaucheMax(TListCoord ACellule, const InfosDessin& AInfo) const;
    int32_t PageVisible(const InfosDessin& AInfo) const;
    int32_t VisibleColCount() const;
    int32_t VisibleRowCount() const;
    // The column border's hot zone under the point: 3 (column sizing) with the column, its
    // line position and the pointer's offset to it; 0 when none.
    void CalculerEtatRedimensionnement(int32_t AX, int32_t AY, InfosDessin& AInfo, int32_t& ADecalage,
                                       int32_t& APosition, int32_t& ANumero, uint8_t& AEtat) const;
    bool EstSurZoneRedimensionnement(int32_t AX, int32_t AY) const;
    void InvaliderZone(const QRect& AZone);
    void InvaliderCellule(int32_t ACol, int32_t ARow);
    void InvaliderLigne(int32_t ALigne);
    void InvaliderLignes(const TypeEnsembleCardinal& ALignes);
    void InvaliderTout();
    void DeplacerHautGauche(int32_t ACol, int32_t ARow);
    void DefinirColonneGauche(int32_t ACol);
    void DefinirLigneHaut(int32_t ARow);
    void RendreVisible(TListCoord ACellule);
    void RendreSelectionVisible();
    void MettreAJourPlagesDefilement();
    // Sets the top-left cell without scrolling or repainting (the export lays every cell out
    // from the first scrolling one, and puts the view back).
    void PlacerHautGauche(TListCoord AHautGauche) { FHautGauche = AHautGauche; }
    int32_t DecalageColonne() const { return FDecalageColonne; }
    void SetDecalageColonne(int32_t AValue);

    // --- Painting
    // The canvas the list draws on: the one set (the export's) or the screen's during a paint.
    TCanevasListe* GetCanvasDessin() const;
    void SetCanvasDessin(TCanevasListe* ACanvas) { FCanvasDessin = ACanvas; }
    // Paints the whole list on a canvas (what a paint does on screen).
    void Peindre(TCanevasListe& ACanvas, const QRect& AClip);
    // The data-row walk of a painted zone (save, first, next..., restore).
    void DebuterParcours(bool& ADebute, TListCoord ACellule);
    void TerminerParcours(bool ADebute);

    // --- State the mouse, the keyboard and the edits share
    uint8_t EtatSouris() const { return FEtatSouris; }
    uint8_t ModeGlisser() const { return FModeGlisser; }
    bool EditionEnCours() const { return FEditionEnCours; }
    bool FantomeVisible() const { return FFantomeVisible; }
    bool BulleVisible() const { return FBulleVisible; }
    TFantome* FenetreFantome() const { return FFenetreFantome; }
    const QString& TexteRecherche() const { return FTexteRecherche; }
    TListCoord DerniereCelluleEditee() const { return FDerniereCelluleEditee; }
    // The shift state of the last key or mouse event, shared by every list.
    static Qt::KeyboardModifiers DernierEtatShift;
    static QWidget* FormeProprietaire(TTlxCustomAbstractList* AListe);
    // The ghost's text during a drag and its drag timer (for whoever wants to look).
    bool MinuterieGlisserActive() const;
    void FermerFantome();
    // A creation of a line (a press on the creation line) and a modification (a double click
    // on a data cell), as the mouse starts them.
    virtual void EditerCreation(int32_t AX, int32_t AY);
    virtual void EditerLigne(int32_t AX, int32_t AY);
    // The offsets of an edit after a key.
    void OffsetEditionParDefaut(TListCoord ACellule, TypeToucheDeValidation ATouche, TListCoord& AOffset) const;
    static void OffsetCreation(TypeToucheDeValidation ATouche, TListCoord& AOffset);
    static void OffsetModification(TypeToucheDeValidation ATouche, TListCoord& AOffset);

    // --- Events
    TSelectEvent OnColWidthsChanged;
    TSizeEvent SurTailleColonneChangee;
    TSelectEvent OnRowHeightsChanged;
    TSelectEvent SurAfficherInfos;
    TRequeteEvent SurRequeteCreation;
    TRequeteEvent SurRequeteModification;
    TRequeteEvent SurRequeteSuppression;
    TRequeteEvent SurRequeteDeplacement;
    TRequeteEvent SurRequeteSelection;
    TCreationEvent SurCreation;
    TSelectEvent SurModification;
    TSelectEvent SurSuppression;
    TDeplacementEvent SurDeplacement;
    TSelectEvent SurSauverPointeurs;
    TSelectEvent SurRestaurerPointeurs;
    TRequeteEvent SurAccederAuPremier;
    TRequeteEvent SurAvancer;
    TChaineEvent SurAccederInfoFantome;
    TColorEvent SurAccederCouleursFantome;
    TParseurEvent SurParseur;
    TTlxContinuerEditionProc SurContinuerEdition;
    TTlxTerminerEditionProc SurTerminerEdition;
    TTlxTerminerCreationProc SurTerminerCreation;
    THintEvent OnTlxHint;
    TNotifyListe OnMouseEnter;
    TNotifyListe OnMouseLeave;
    std::function<void(QObject* ASender)> SurSelection;
    TNotifyListe OnDblClick;
    TNotifyListe OnClick;
    TDecalageEvent SurDecalageColonne;
    std::function<void(TTlxCustomAbstractList*, Qt::MouseButton, Qt::KeyboardModifiers, int, int)> OnMouseDown;
    std::function<void(TTlxCustomAbstractList*, int& AKey, Qt::KeyboardModifiers)> OnKeyDown;
    std::function<bool(TTlxCustomAbstractList*, QPoint)> OnContextPopup; // true: handled

    // --- Virtual operations
    virtual bool EditionPossible() const;
    virtual void SignalerNombreLignes() = 0;
    virtual bool DemanderCreation();
    virtual void SignalerModification();
    virtual void SignalerSuppression();
    virtual void SignalerDeplacement(Qt::MouseButton AButton, Qt::KeyboardModifiers AShift, int AX, int AY);
    virtual bool PeutSupprimer(TListCoord ACellule);
    virtual bool PeutDeplacer(TListCoord ACellule);
    virtual bool PeutSelectionner(TListCoord ACellule);
    virtual bool PeutCreer(TListCoord ACellule);
    virtual bool PeutModifier(TListCoord ACellule);
    virtual void AvantChangementHautGauche(TListCoord /*AOld*/, TListCoord /*ANew*/) {}
    virtual void ContinuerEdition(TListCoord ACellule, TypeToucheDeValidation ATouche, TListCoord& AOffset) = 0;
    virtual void TerminerEdition() = 0;
    virtual bool TerminerCreation() = 0;
    virtual bool ToucheAcceptee(int /*AKey*/, Qt::KeyboardModifiers /*AShift*/) { return true; }
    virtual void ColonneDeplacee(int32_t AFrom, int32_t ATo) = 0;
    virtual void LigneDeplacee(int32_t /*AFrom*/, int32_t /*ATo*/) {}
    virtual void DessinerUneCellule(int32_t ACol, int32_t ARow, QRect& ARect, TListTlxDrawState AState) = 0;
    virtual bool SelectionnerCellule(int32_t /*ACol*/, int32_t /*ARow*/) { return true; }
    virtual void TailleChangee(int32_t /*AOldColCount*/, int32_t /*AOldRowCount*/) {}
    virtual void HautGaucheChange() {}
    virtual void LargeursColonnesChangees();
    virtual void HauteursLignesChangees();
    virtual void AppliquerEdition(int32_t AColonne, int32_t ACol, int32_t ARow, bool& AContinuer,
                                  TypeToucheDeValidation& ATouche) = 0;

protected:
    void paintEvent(QPaintEvent* AEvent) override;
    void resizeEvent(QResizeEvent* AEvent) override;
    void scrollContentsBy(int ADx, int ADy) override;
    void wheelEvent(QWheelEvent* AEvent) override;
    void mousePressEvent(QMouseEvent* AEvent) override;
    void mouseDoubleClickEvent(QMouseEvent* AEvent) override;
    void mouseMoveEvent(QMouseEvent* AEvent) override;
    void mouseReleaseEvent(QMouseEvent* AEvent) override;
    void keyPressEvent(QKeyEvent* AEvent) override;
    void contextMenuEvent(QContextMenuEvent* AEvent) override;
    void focusInEvent(QFocusEvent* AEvent) override;
    void focusOutEvent(QFocusEvent* AEvent) override;
    void enterEvent(QEnterEvent* AEvent) override;
    void leaveEvent(QEvent* AEvent) override;
    bool viewportEvent(QEvent* AEvent) override;
    bool focusNextPrevChild(bool ANext) override;

    void ChangerTaille(int32_t ANouveauColCount, int32_t ANouveauRowCount);
    void HautGaucheDeplace(TListCoord AOld);
    void MettreAJourPositionsDefilement();
    void ModifierDefilement(bool AVertical, int AAction, int APosition);
    void SelectionDeplacee(const QRect& AAncienneZone);
    void DefilerDonnees(int32_t ADx, int32_t ADy, const InfosDessin& AInfo);
    // One cell edited in place (both edit loops).
    void EditerUneCellule(int32_t AColonne, TListCoord ACellule, bool AModification, bool& AContinuer,
                          TypeToucheDeValidation& ATouche);
    void DebuterEdition(uint8_t AMode);
    void FinirEdition();
    // The hint balloons are suspended while a ghost shows.
    void SuspendreBulles(bool ARestaurer);
    void CreerFantomeSelection();
    void CreerFantomeBulle(bool AAncreEnBas);
    QString TexteBulle(int32_t ACol, int32_t ARow);
    virtual bool ColonneAvecBulleTitre(int32_t /*ARangAffiche*/) const { return false; }
    virtual QString HintCelluleTitre(int32_t /*ARangAffiche*/) const { return {}; }
    void PlacerBulle(TListCoord ACellule);
    void CouleursFantomeParDefaut(QColor& AFond, QColor& AForme, QPoint APointClient) const;
    void EtendreSelection(TListCoord ACellule);
    void BasculerLigne(TListCoord ACellule);
    // The drag timer's tick: the ghost shows when the owner allows the drag.
    void AfficherFantome();
    // Steps of a key: the top-left clamped and applied, the current cell moved.
    void AppliquerCibleClavier(TListCoord ACible, TListCoord AHautGauche, bool ADeplacerAncre);
    // The typed search: a character (or Backspace) added within the delay, the line found.
    void TaperRecherche(QChar ACaractere, bool AEffacement);

    int32_t FColCount;
    int32_t FRowCount;
    int32_t FFixedCols = 1;
    int32_t FFixedRows = 1;
    int32_t FRightFixedCols = 0;
    int32_t FDefaultColWidth;
    int32_t FDefaultRowHeight;
    int32_t FDefaultMinColWidth;
    TEtendue FLargeursColonnes;
    TEtendue FTabStops;
    TEtendue FHauteursLignes;
    TListOptions FOptions{goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goRangeSelect, goThumbTracking};
    TTlxOptions FTlxOptions{AvecMultiSelec};
    int32_t FListLineWidth = 1;
    TColor FFixedColor;
    TColor FCreateColor;
    bool FCreateColorDonnee = false; // given by the owner: the skinned mode keeps it
    TColor FColor;
    bool FBordureSimple = true;
    TScrollStyle FScrollBars = ssBoth;
    bool FDefaultDrawing = true;
    bool FEditable = true;
    bool FShowTlxHint = false;
    bool FShowTlxLigne = false;
    bool FModeSkinne = false;
    TColor FCouleursSkin[6];
    TListCoord FCourant;
    TListCoord FAncre;
    TListCoord FHautGauche;
    TypeEnsembleCardinal FSelection;
    int32_t FDecalageColonne = 0;
    TCanevasListe* FCanvasDessin = nullptr;
    TCanevasListe* FCanevasEcran = nullptr;
    bool FSuppressionPartout = false;
    TFantome* FFenetreFantome = nullptr;
    bool FFantomeVisible = false;
    bool FBulleVisible = false;
    bool FBlancAvantEdition = true;
    bool FEditionEnCours = false;
    QString FTexteRecherche;
    TDateTime FHeureDerniereFrappe;
    TListCoord FDerniereCelluleEditee{-1, -1};
    uint8_t FEtatSouris = 0;
    int32_t FNumeroRedim = 0, FPosRedim = 0, FDecalRedim = 0, FNumeroDepart = 0, FNumeroArrivee = 0;
    uint8_t FModeGlisser = 0;
    QTimer* FMinuterieGlisser = nullptr;
    QPoint FPointPression;
    TListCoord FCellulePression;
    TListCoord FDerniereCelluleFantome;
    bool FBullesSuspendues = false;
    bool FShowHintSauve = false;
    QPointer<QMenu> FPopupMenu;
    QRect FCelluleBlanche;
    bool FLigneDeplacementVisible = false;
    bool FMiseAJourDefilement = false;
    QPointer<QWidget> FFormeProprietaire;
    QCursor FCurseurNormal{Qt::ArrowCursor};
};

// The list that draws through events.
class TTlxDrawAbstractList : public TTlxCustomAbstractList {
public:
    using TTlxCustomAbstractList::TTlxCustomAbstractList;

    TMovedEvent OnColumnMoved;
    TTlxDrawCellEvent OnDrawCell;
    TMovedEvent OnRowMoved;
    TSelectCellEvent OnSelectCell;
    TNotifyListe OnTopLeftChanged;
    TNotifyListe OnRowCountChanged;
    TTopLeftEvent OnPreTopLeftChanged;

    void SignalerNombreLignes() override {
        if (OnRowCountChanged) OnRowCountChanged(this);
    }
    void AvantChangementHautGauche(TListCoord AOld, TListCoord ANew) override {
        if (OnPreTopLeftChanged) OnPreTopLeftChanged(this, AOld, ANew);
    }
    void ColonneDeplacee(int32_t AFrom, int32_t ATo) override {
        if (OnColumnMoved) OnColumnMoved(this, AFrom, ATo);
    }
    void LigneDeplacee(int32_t AFrom, int32_t ATo) override {
        if (OnRowMoved) OnRowMoved(this, AFrom, ATo);
    }
    void DessinerUneCellule(int32_t ACol, int32_t ARow, QRect& ARect, TListTlxDrawState AState) override {
        if (OnDrawCell) OnDrawCell(this, ACol, ARow, ARect, AState);
    }
    bool SelectionnerCellule(int32_t ACol, int32_t ARow) override {
        bool peut = true;
        if (OnSelectCell) OnSelectCell(this, ACol, ARow, peut);
        return peut;
    }
    void HautGaucheChange() override {
        if (OnTopLeftChanged) OnTopLeftChanged(this);
    }
};
