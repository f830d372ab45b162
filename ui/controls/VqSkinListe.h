#pragma once
// The skinned list: a rounded, skin-coloured panel around one string list (whose own scroll
// bars are off). Around it: a right bar with the action buttons and the vertical scroll bar, a
// bottom bar with the two counters and the horizontal scroll bar, both scroll bars following
// the inner list in pixels; a sort panel above the list carrying up to two sort cursors (the
// list only reports the user's choice through SurTrierColonnes and SurInverserTri: the window
// owns its data and their order); a free text in the empty area under the rows; hints for
// cells whose text does not fit; and a context menu that pops up over selected lines only,
// whose copy entry puts the selected lines as tab-separated text on the clipboard.

#include "foundation/rtl/Interface.h"
#include "foundation/text/TypesAffichage.h"
#include "ui/controls/ExportListe.h"
#include "ui/controls/Skinnable.h"
#include "ui/controls/TlxStringList.h"
#include "ui/controls/VqCustomPanelArrondi.h"
#include "ui/controls/Echelonnable.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class QAction;
class QLabel;
class QMimeData;
class TMenuContextuel;
class TVqbsSkinScrollBar;
class TVqFlatBoutonImage;
class TVqSkinListe;
class TVqSkinPopupMenu;
struct TJeuxCouleurs;

// The sort keys that changed: bit n - 1 for key n (1 or 2).
using TypeTrisChanges = uint8_t;
inline constexpr TypeTrisChanges cTri1 = 1, cTri2 = 2;
using TTrisChangesEvent = std::function<void(TVqSkinListe* ASender, TypeTrisChanges ATrisChanges)>;
using TNotifySkinListe = std::function<void(QObject* ASender)>;
// An event of the inner list as the skinned list publishes it: the same arguments and result,
// the skinned list as sender.
template <class R, class... A> using TEvenementSkinListe = std::function<R(TVqSkinListe* ASender, A...)>;

// A side bar: its scroll bar, the buttons the window added, whether the user holds the bar.
class TVqAscenseurListe : public QWidget {
public:
    TVqAscenseurListe(TVqSkinListe* AListe, bool AVertical);

    TVqbsSkinScrollBar* Barre() const { return FBarre; }
    bool BarreTenue() const { return FTenue; }
    const std::vector<TVqFlatBoutonImage*>& BoutonsAjoutes() const { return FBoutons; }
    TVqFlatBoutonImage* AjouterBouton(int APosition);

    virtual void Disposer() = 0;
    // The range in pixels of the scrollable rows (columns), the thumb where the list is.
    void RecalculerPlage();
    void SynchroniserPosition();
    // Shown when its scroll bar or one of its buttons or labels is.
    virtual bool AAfficher() const = 0;

protected:
    void resizeEvent(QResizeEvent*) override { Disposer(); }
    bool eventFilter(QObject* AObjet, QEvent* AEvent) override;

    TVqSkinListe* FListe;
    bool FVertical;
    TVqbsSkinScrollBar* FBarre;
    std::vector<TVqFlatBoutonImage*> FBoutons;
    bool FTenue = false;
    bool FSynchro = false;

private:
    void Action(int AAction);
    void Glisser(int APosition);
};

class TVqAscenseurHListe : public TVqAscenseurListe {
public:
    explicit TVqAscenseurHListe(TVqSkinListe* AListe);
    QLabel* LabelExtraction() const { return FExtraction; }
    QLabel* LabelSelection() const { return FSelection; }
    void Disposer() override;
    bool AAfficher() const override;

private:
    QLabel* FExtraction;
    QLabel* FSelection;
};

class TVqAscenseurVListe : public TVqAscenseurListe {
public:
    explicit TVqAscenseurVListe(TVqSkinListe* AListe);
    void Disposer() override;
    bool AAfficher() const override;

    // Key, pencil, bin, deploy, statistics, copy; null while off.
    std::array<TVqFlatBoutonImage*, 6> FFixes{};
    // Slots 0 to 4 the level buttons, 5 the button without cumulation.
    std::array<TVqFlatBoutonImage*, 6> FNiveaux{};
};

// A counter over one of the bottom bar's labels (the grid's title information already has the
// shorter name).
class TInfosLibelleListe {
public:
    TInfosLibelleListe(TVqSkinListe* AListe, QLabel* ALabel) : FListeMere(AListe), FLabel(ALabel) {}
    QString Caption() const;
    void SetCaption(const QString& AValue);
    int Width() const;
    void SetWidth(int AValue);
    bool Visible() const { return FVisible; }
    void SetVisible(bool AValue);
    bool Automatique() const { return FAutomatique; }
    void SetAutomatique(bool AValue) { FAutomatique = AValue; }
    bool Autosize() const { return FAutosize; }
    void SetAutosize(bool AValue);
    QLabel* Label() const { return FLabel; }

private:
    void Disposer();
    TVqSkinListe* FListeMere;
    QLabel* FLabel;
    bool FAutomatique = true;
    bool FAutosize = false;
    bool FVisible = true;
};

// A text's vertical place in its box.
enum TTextLayout : uint8_t { tlTop, tlCenter, tlBottom };

// The text shown in the empty area under the rows, while the list shows its first line.
class TInfosZoneLibre {
public:
    explicit TInfosZoneLibre(TVqSkinListe* AListe);
    const QString& Caption() const { return FCaption; }
    void SetCaption(const QString& AValue);
    bool Visible() const { return FVisible; }
    void SetVisible(bool AValue);
    QWidget* Panel() const { return FPanel; }
    QLabel* Label() const { return FLabel; }
    void Actualiser();
    TColor CouleurFond() const { return FCouleurFond; }
    void SetCouleurFond(TColor AValue);
    // The text's place in the zone: horizontally (centred by default), vertically (centred by
    // default).
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment AValue);
    TTextLayout Layout() const { return FLayout; }
    void SetLayout(TTextLayout AValue);
    QFont Font() const;
    void SetFont(const QFont& AValue);
    QString Hint() const;
    void SetHint(const QString& AValue);

private:
    void Aligner();
    TVqSkinListe* FListeMere;
    QWidget* FPanel;
    QLabel* FLabel;
    QString FCaption;
    bool FVisible = false;
    TAlignment FAlignment = taCenter;
    TTextLayout FLayout = tlCenter;
    TColor FCouleurFond = clWhite;
};

// A sort key's marker above the column it sorts.
class TCurseurTri : public QWidget {
public:
    TCurseurTri(TVqSkinListe* AListe, QWidget* APanneau, int ANumero);

    int Numero() const { return FNumero; }
    int Colonne() const { return FColonne; }
    const QString& Libelle() const { return FLibelle; }
    void SetLibelle(const QString& AValue);
    bool EnGlissement() const { return FGlisse; }
    void Recolorer(TColor ACouleur);
    int LargeurImage() const { return FImage.width(); }

    // Moves to the column (its number), the excluded one and hidden ones skipped.
    void DeplacerVersColonne(int ANumero);
    void DeplacerParNom(const QString& ANom);
    void Placer();
    int FExclue = 0;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* AEvent) override;
    void mouseMoveEvent(QMouseEvent* AEvent) override;
    void mouseReleaseEvent(QMouseEvent* AEvent) override;
    void mouseDoubleClickEvent(QMouseEvent* AEvent) override;

private:
    int CentreBorne(int ACentre, bool ADefiler);

    TVqSkinListe* FListe;
    int FNumero;
    int FColonne = 0;
    QString FLibelle;
    QImage FImage;
    bool FGlisse = false;
    int FDecalage = 0;
};

// Produces the copied text of several lists shown together, in place of the list's own.
struct IGestionExportCSVMultiListes : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{3E7C51A9-8B24-4F0D-A6E2-91D5C0B7F348}");
    // The text of every list, its cells separated by ASeparateur.
    virtual QString TexteExportCSV(QChar ASeparateur) = 0;
};

// A drag over the list or one of its parts: the point in the list's coordinates, the source the
// list itself when the drag started inside it; AAccepter starts False.
using TDragOverListeEvent =
    std::function<void(TVqSkinListe* ASender, QObject* ASource, QPoint APoint, bool& AAccepter)>;
using TDragDropListeEvent = std::function<void(TVqSkinListe* ASender, QObject* ASource, QPoint APoint)>;
// The end of a drag the list started: the target the list itself when it lies inside it (null
// when nothing took the drop).
using TEndDragListeEvent = std::function<void(TVqSkinListe* ASender, QObject* ACible, QPoint APoint)>;

// Shows again, when released, the list hidden while its columns are declared anew.
class IRestaurationVisibilite {
public:
    virtual ~IRestaurationVisibilite() = default;
};

class TVqSkinListe : public TVqPanelArrondi, public TAvecSkinnable<TVqCustomSkinnable>, public IEchelonnable {
public:
    explicit TVqSkinListe(QWidget* AOwner = nullptr);
    ~TVqSkinListe() override;

    virtual TTlxStringList* CreerListe(QWidget* AOwner);
    virtual TColor CouleurCreation() const { return clWhite; }
    virtual TColor CouleurTexteCreation() const;

    TTlxStringList* Liste() const { return FListe; }
    TVqAscenseurVListe* BarreDroite() const { return FBarreV; }
    TVqAscenseurHListe* BarreBas() const { return FBarreH; }
    QWidget* PanneauTri() const { return FPanneauTri; }
    TInfosLibelleListe& LibelleExtraction() { return *FLibelleExtraction; }
    TInfosLibelleListe& LibelleSelection() { return *FLibelleSelection; }
    TInfosZoneLibre& LibelleZoneLibre() { return *FZoneLibre; }

    // --- Columns
    int32_t AjouterColonne(const QString& ANom, int32_t ALargeur, TTlxDrawCellProcObj ATitre, TTlxDrawCellProcObj ACreation,
                           TTlxDrawCellProcObj ACellule, TTlxEditCellProcObj AEdition, const QString& AHint = {});
    // Every column freed; with AMasquer a shown list is hidden until the result is released
    // (null when it was not shown).
    std::unique_ptr<IRestaurationVisibilite> ViderColonnes(bool AMasquer);
    int32_t NombreColonnesDeclarees() const { return FListe->GetNombreColonnes(); }
    QString NomColonneEnX(int32_t AX) const;
    int32_t XColonneParNom(const QString& ANom) const;
    int32_t GetNumColParNom(const QString& ANom) const { return FListe->GetNumColParNom(ANom); }
    QString GetNomColParNum(int32_t ANumero) const { return FListe->GetNomColParNum(ANumero); }
    bool GetColVisibleParNum(int32_t ANumero) const { return FListe->GetColVisibleParNum(ANumero); }
    void SetColVisibleParNum(int32_t ANumero, bool AValue);
    int32_t GetLargeurColParNum(int32_t ANumero) const { return FListe->GetLargeurColParNum(ANumero); }
    void SetLargeurColParNum(int32_t ANumero, int32_t AValue);
    // The width that makes the columns fill the control; 0 for an unknown name.
    int32_t GetLargeurColIdealeParNum(int32_t ANumero) const;
    int32_t GetLargeurColIdealeParNom(const QString& ANom) const;
    int32_t LargeurTotaleColonnes() const;
    int32_t HauteurTotaleLignes() const;
    int32_t HauteurPanneauTri() const;

    // --- Lines and selection
    void DefinirNombreLignes(int32_t ANombreLignes, int32_t AMode, int32_t ALigneHaut);
    int32_t NombreLignes() const { return FListe->RowCount() - FListe->FixedRows(); }
    bool AjouterLigneSelectionnee(uint32_t ALigne);
    bool RetirerLigneSelectionnee(uint32_t ALigne);
    void ViderSelection();
    int32_t NombreLignesSelectionnees() const { return FListe->NombreLignesSelectionnees(); }
    // The n-th selected line ascending (n from 1); 0 outside 1..count.
    uint32_t GetLigneSelectionnee(int32_t APosition) const;
    QRect RectangleZoneLibre() const;

    // --- Scroll bars and buttons
    TScrollStyle ScrollBars() const;
    void SetScrollBars(TScrollStyle AValue);
    bool AvecBouton(int AIndice) const;
    bool AvecBoutonCle() const { return AvecBouton(0); }
    bool AvecBoutonCrayon() const { return AvecBouton(1); }
    bool AvecBoutonPoubelle() const { return AvecBouton(2); }
    bool AvecBoutonExportCSV() const { return AvecBouton(5); }
    void SetAvecBoutonCle(bool AValue) { SetAvecBouton(0, AValue); }
    void SetAvecBoutonCrayon(bool AValue) { SetAvecBouton(1, AValue); }
    void SetAvecBoutonPoubelle(bool AValue) { SetAvecBouton(2, AValue); }
    void SetAvecBoutonDeploiement(bool AValue) { SetAvecBouton(3, AValue); }
    void SetAvecBoutonStat(bool AValue) { SetAvecBouton(4, AValue); }
    void SetAvecBoutonExportCSV(bool AValue) { SetAvecBouton(5, AValue); }
    TVqFlatBoutonImage* Bouton(int AIndice) const { return FBarreV->FFixes[size_t(AIndice)]; }
    TVqFlatBoutonImage* AjouterBouton(bool AVertical, int APosition);
    int NombreNiveaux() const { return FNombreNiveaux; }
    void SetNombreNiveaux(int AValue);
    int NiveauCourant() const { return FNiveauCourant; }
    void SetNiveauCourant(int AValue);
    bool AvecBoutonSansCumul() const;
    void SetAvecBoutonSansCumul(bool AValue);
    TVqFlatBoutonImage* BoutonNiveau(int ASlot) const { return FBarreV->FNiveaux[size_t(ASlot)]; }
    // Level 0 is the button without cumulation, level n the button that selects n; empty for a
    // missing button, levels above NombreNiveaux ignored.
    QString GetHintBoutonNiveau(int ANiveau) const;
    void SetHintBoutonNiveau(int ANiveau, const QString& AValue);

    // The whole list (title rows included, creation line excluded) as tab-separated lines, each
    // ended by CR LF, on the clipboard; with GestionExportCSVMultiListes, its text instead.
    void CopierListe();
    ComPtr<IGestionExportCSVMultiListes> GestionExportCSVMultiListes;
    // The selected lines alone, likewise.
    void CopierSelection();
    QString TexteListe(bool ASelectionSeule);

    // --- Sort cursors
    int NombreTris() const { return FNombreTris; }
    void SetNombreTris(int AValue);
    QString GetNomColParNumTri(int ANumero) const;
    void SetNomColParNumTri(int ANumero, const QString& AValue);
    QString GetLibelleParNumTri(int ANumero) const;
    void SetLibelleParNumTri(int ANumero, const QString& AValue);
    TCurseurTri* Curseur(int ANumero) const { return (ANumero == 1 || ANumero == 2) ? FCurseurs[size_t(ANumero - 1)] : nullptr; }
    bool ChoixUtilisateurTri = false;
    TypeTrisChanges TrisChanges = 0;
    void ActualiserCurseursTri();
    void NotifierTri(TCurseurTri* ACurseur, bool AForce, int AAncienne, int ANouvelle);
    int XListeDepuisPanneauTri(int AX) const;
    int XPanneauTriDepuisListe(int AX) const;
    // One column forward (1) or back (-1), while the horizontal scroll bar shows.
    void DefilerColonne(int ASens);
    TVqSkinPopupMenu* MenuTri() const { return FMenuTri; }

    // --- Context menu: created on first call, its copy entry first.
    TVqSkinPopupMenu* MenuContextuelListe();
    TMenuContextuel* ConstructeurMenu() const { return FConstructeur.get(); }
    QAction* ActionCopier() const { return FActionCopier; }

    bool AvecHintTitres = false;
    // The list never scrolls further than needed to show its last column and its last row.
    void LimiterDefilement();
    // Scaled with its parent form: the column widths and row heights follow the widget.
    void ChangeScale(int ANumerateur, int ADenominateur) override;

    // For cell drawings that receive the inner list only: its skinned list (the inner list in
    // skinned mode, owned by one), and that list's colours; white without one, grey ($808080)
    // for the two single colours and the grey set for the whole set when it has no skin data.
    static TVqSkinListe* ListeSkinneeProprietaire(const TTlxCustomAbstractList* AListe);
    static TColor CouleurLegereDeListe(const TTlxCustomAbstractList* AListe);
    static TColor CouleurLightDeListe(const TTlxCustomAbstractList* AListe);
    static void JeuxCouleursDeListe(const TTlxCustomAbstractList* AListe, TJeuxCouleurs& AJeu);
    // The background of a line of level ANiveau among ANombreNiveaux cumulative levels (-1: the
    // list's own count), the colour of the level button that selects it.
    static TColor CouleurNiveauDeListe(const TTlxCustomAbstractList* AListe, int ANiveau, int ANombreNiveaux = -1);

    // Drags over and drops on any part of the list come to these, the point in the list's
    // coordinates. Glisser starts a drag from the list and reports its end to OnEndDrag.
    TDragOverListeEvent OnDragOver;
    TDragDropListeEvent OnDragDrop;
    TEndDragListeEvent OnEndDrag;
    Qt::DropAction Glisser(QMimeData* ADonnees, Qt::DropActions AActions, QWidget* ADepuis = nullptr);
    // The colours as the skin (or the default set) gives them.
    void AppliquerCouleurs(const TJeuxCouleurs& AJeu);
    void Disposer();
    void ActualiserBarres();

    // --- Events
    TTrisChangesEvent SurTrierColonnes;
    TTrisChangesEvent SurInverserTri;
    TNotifySkinListe SurDebutNavigation, SurFinNavigation, SurCopierListe;
    TNotifySkinListe OnBoutonCleClick, OnBoutonCrayonClick, OnBoutonPoubelleClick, OnBoutonDeploiementClick,
        OnBoutonStatClick, OnBoutonNiveauClick, SurAfficherInfos, SurSelection, OnRowCountChanged, OnTopLeftChanged, OnDblClick;
    TSurAccederHintEvent SurAccederHint;
    std::function<bool(TVqSkinListe*, int ALigne, const QString& ANomCol)> SurAutoriserHint;
    // The inner list's events, relayed after the skinned list's own work. Unassigned, each gives
    // what the inner list does without it (a request True, a creation or a walk False, no hint
    // text, no parsed line, the default edit continuation, a creation ended).
    TNotifySkinListe OnClick, SurModification, SurSuppression, SurSauverPointeurs, SurRestaurerPointeurs, OnColWidthsChanged,
        OnRowHeightsChanged, OnMouseEnter, OnMouseLeave;
    TEvenementSkinListe<void, int32_t, int32_t> OnColumnMoved, OnRowMoved;
    TEvenementSkinListe<void, int32_t> SurTailleColonneChangee;
    TEvenementSkinListe<void, TListCoord, TListCoord> OnPreTopLeftChanged;
    TEvenementSkinListe<void, int32_t, int32_t, bool&> OnSelectCell;
    TEvenementSkinListe<void, int32_t, int32_t, QRect&, TListTlxDrawState> OnDrawCell;
    TEvenementSkinListe<QString, int32_t, int32_t> OnTlxHint;
    TEvenementSkinListe<bool, TListCoord> SurAccederAuPremier, SurAvancer, SurRequeteSelection, SurRequeteSuppression,
        SurRequeteDeplacement, SurRequeteModification, SurRequeteCreation;
    TEvenementSkinListe<bool> SurCreation;
    TEvenementSkinListe<void, Qt::MouseButton, Qt::KeyboardModifiers, int, int> SurDeplacement, OnMouseDown, OnMouseUp;
    TEvenementSkinListe<void, Qt::KeyboardModifiers, int, int> OnMouseMove;
    TEvenementSkinListe<void, int&, Qt::KeyboardModifiers> OnKeyDown;
    TEvenementSkinListe<int32_t, const QString&> SurParseur;
    // These three receive the inner list as sender.
    TTlxContinuerEditionProc SurContinuerEdition;
    TTlxTerminerEditionProc SurTerminerEdition;
    TTlxTerminerCreationProc SurTerminerCreation;

protected:
    void resizeEvent(QResizeEvent* AEvent) override;
    bool event(QEvent* AEvent) override;
    void dragEnterEvent(QDragEnterEvent* AEvent) override;
    void dragMoveEvent(QDragMoveEvent* AEvent) override;
    void dropEvent(QDropEvent* AEvent) override;
    bool eventFilter(QObject* AObjet, QEvent* AEvent) override;

private:
    // Every part, and every part added later, hands its drags to the list.
    void RerouterGlisser(QObject* AObjet);
    bool TraiterGlisser(QWidget* AEnfant, QEvent* AEvent);
    // A drag over APoint (the list's coordinates) offered to OnDragOver; a drop to OnDragDrop.
    void ProposerDepot(QDropEvent* AEvent, QPoint APoint);
    void Deposer(QDropEvent* AEvent, QPoint APoint);
    QObject* SourceVue(QObject* ASource) const;
    void SetAvecBouton(int AIndice, bool AValue);
    void RelayerEvenements();
    void CouperEvenements();
    void CliquerBouton(int AIndice);
    void AfficherInfos();
    void GererHint(QPoint APoint);
    void ClicPanneauTri(QPoint APoint);
    void ReconstruireMenuTri();
    TCurseurTri* CreerCurseur(int ANumero);

    TTlxStringList* FListe = nullptr;
    QWidget* FPanneauTri;
    TVqAscenseurVListe* FBarreV;
    TVqAscenseurHListe* FBarreH;
    std::unique_ptr<TInfosLibelleListe> FLibelleExtraction;
    std::unique_ptr<TInfosLibelleListe> FLibelleSelection;
    std::unique_ptr<TInfosZoneLibre> FZoneLibre;
    std::array<TCurseurTri*, 2> FCurseurs{};
    TVqSkinPopupMenu* FMenuTri = nullptr;
    QPointer<TVqSkinPopupMenu> FMenuListe;
    std::unique_ptr<TMenuContextuel> FConstructeur;
    QAction* FActionCopier = nullptr;
    QString FColonneClicTri;
    int FNombreTris = 0;
    int FNombreNiveaux = 0;
    int FNiveauCourant = 0;
    int FHintRang = -1, FHintLigne = -1;
    TColor FCouleurImages;
    // The level buttons' backgrounds, slot by slot.
    std::array<TColor, 6> FFondsNiveaux{};
};
