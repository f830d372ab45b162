#pragma once
// The week-set editor: the weeks of one school year as a strip of cells on which a set of
// weeks (a week domain, weeks 1 to 52 from the first day of the year) is chosen with the
// mouse; below it the months of the year, which the months mode chooses whole; above it, in
// the periods mode, the markers of the period starts, created, moved and deleted with the
// mouse, each change offered first to the form through its query events. A label on the left
// shows the number of chosen weeks. The cells take their colours from the editor's colours
// or, with AvecCouleursParametrables, from the form's colour events.
//
// Seven editing modes decide what a press does: meDomaine (a drag from a free week paints,
// from a chosen one erases; Shift extends the previous gesture), meDomaineCommeListe (like
// the rows of a list: plain, Ctrl and Shift clicks), meDomainePlusAlt (as meDomaine, an
// Alt-drag replacing the whole set), meUneSeuleSemaine (one week), mePeriode (period
// markers), meFrequence (display only) and meMois (whole months).

#include "foundation/calendar/Domaine.h"
#include "foundation/rtl/DateTime.h"
#include "ui/controls/Skinnable.h"

#include <QWidget>

#include <functional>
#include <vector>

enum TypeModeEditionCustomDomaine : uint8_t {
    meDomaine, meDomaineCommeListe, meDomainePlusAlt, meUneSeuleSemaine, mePeriode, meFrequence, meMois
};
enum TOptionCustomDomaine : uint8_t { Ocd_Nombres, Ocd_Rect3d, Ocd_Textes };
TLX_ENUM(TOptionCustomDomaine, Ocd_Nombres, Ocd_Rect3d, Ocd_Textes)
using TypeOptionCustomDomaine = TSet<TOptionCustomDomaine>;

class QLineEdit;
class QTimer;
class TFantome;
class TVqFlatBoutonImage;
class TVqPopupMenu;
class TVqbsSkinPanelEdit;
class TVqSkinCustomDomaine;
class TVqSkinCustomPanelDomaine;
class TVqSkinMoisDomaine;

using TCelluleMouseMoveEvent = std::function<void(TVqSkinCustomDomaine* ASender, int32_t ACellule)>;
using TColorCellEvent = std::function<TColor(QWidget* ASender, int32_t ACellule)>;
using TChaineCelluleEvent = std::function<QString(TVqSkinCustomDomaine* ASender, int32_t ACellule)>;
using TPeriodeDomaineEvent = std::function<void(TVqSkinCustomDomaine* ASender, int32_t ASemaine)>;
using TSuppressionPeriodeDomaineEvent =
    std::function<void(TVqSkinCustomDomaine* ASender, int32_t ASemaine, bool AAgrandirPrecedent)>;
using TModificationPeriodeDomaineEvent =
    std::function<void(TVqSkinCustomDomaine* ASender, int32_t ASemaineAvant, int32_t ASemaineApres)>;
using TRequetePeriodeDomaineEvent = std::function<bool(TVqSkinCustomDomaine* ASender, int32_t ASemaine)>;
using TColorPeriodeDomaineEvent = std::function<TColor(TVqSkinCustomDomaine* ASender, int32_t ASemaine)>;
using TNomPeriodeDomaineEvent = std::function<QString(TVqSkinCustomDomaine* ASender, int32_t ASemaine)>;
using TNotifyDomaine = std::function<void(TVqSkinCustomDomaine* ASender)>;

// The ten colours of the periods; period k takes entry k mod 10.
TColor CouleurPeriode(int32_t ARang);
// A colour lightened halfway to white when AGriser.
TColor EclaircirCouleur(bool AGriser, TColor ACouleur);
// Black or white, whichever reads on the colour.
TColor CouleurTexteSurFond(TColor AFond);
// The colour moved towards black or white until it stands out from the background.
TColor CouleurContrastee(TColor ACouleur, TColor AFond);

// How a colour given to the cells is applied: as given, made to stand out from the cell, or
// black or white, whichever reads on the cell.
enum TTraitementCouleur : uint8_t { Tc_Originale, Tc_Contrastee, Tc_Correspondante };

// What a week's cell shows over its fill, the first that applies in the editor's order.
enum class TGenreSymbole : uint8_t {
    Aucun, MemoBlanc, Memo, LettreA, LettreF, LettreS, CroixRouge, CroixBleue, Coche, Rang, Nombre, Caractere
};
struct TSymboleSemaine {
    TGenreSymbole Genre = TGenreSymbole::Aucun;
    // The number, rank or character written.
    QString Texte;
    // The lock icon drawn too (with the letters A and F, or the number, or alone).
    bool Verrou = false;
};

// The week grid: one cell per week.
class TVqSkinCustomPanelDomaine : public QWidget {
public:
    explicit TVqSkinCustomPanelDomaine(TVqSkinCustomDomaine* AEditeur);
    int LargeurCellule() const;
    // 1 for a position before the cells, at most NombreSemaines.
    int32_t SemaineEnX(int AX) const;
    QRect RectSemaine(int32_t ASemaine) const;
    // The change rule for a week and the Shift and Ctrl state, from the copy saved at the
    // press.
    void ChangerSelection(int32_t ASemaine, Qt::KeyboardModifiers AModifs);
    void InvaliderDomaine(const TypeDomaine& ADomaine);

protected:
    void paintEvent(QPaintEvent* AEvent) override;
    void mousePressEvent(QMouseEvent* AEvent) override;
    void mouseMoveEvent(QMouseEvent* AEvent) override;
    void mouseReleaseEvent(QMouseEvent* AEvent) override;
    void mouseDoubleClickEvent(QMouseEvent* AEvent) override;
    void leaveEvent(QEvent* AEvent) override;

private:
    void DessinerSemaine(QPainter& P, int32_t ASemaine, TColor ABase);
    void DessinerSymbole(QPainter& P, int32_t ASemaine, const QRect& R, TColor AFond, bool AChoisie);

    TVqSkinCustomDomaine* FEditeur;
    TypeDomaine FSauvegarde;
    int32_t FSurvolee = -1;
    int32_t FAncre = 0;
    int32_t FDerniere = 0;
    bool FShiftPrecedent = false;
    bool FGlissement = false;
    // The cell the pointer may not leave (WithDrag off, or Shift held), 0: none.
    int32_t FConfinee = 0;
};

// The months strip: the months of the school year, each as wide as its days; in meMois the
// user chooses whole months.
class TVqSkinMoisDomaine : public QWidget {
public:
    explicit TVqSkinMoisDomaine(TVqSkinCustomDomaine* AEditeur);
    // The month rank at a position (1: the month of the first day).
    int32_t MoisEnX(int AX) const;
    // The position of a date.
    int XDate(TDateTime ADate) const;

protected:
    void paintEvent(QPaintEvent* AEvent) override;
    void mousePressEvent(QMouseEvent* AEvent) override;
    void mouseMoveEvent(QMouseEvent* AEvent) override;
    void mouseReleaseEvent(QMouseEvent* AEvent) override;

private:
    void Appliquer(int32_t AMois);
    TVqSkinCustomDomaine* FEditeur;
    int32_t FAncre = 0;
    int32_t FDernier = 0;
    uint16_t FSauvegarde = 0;
    bool FGlissement = false;
};

// A period start's marker: a black triangle over the periods strip.
class TVqSkinPeriodeDomaine : public QWidget {
public:
    TVqSkinPeriodeDomaine(TVqSkinCustomDomaine* AEditeur, QWidget* AParent, int32_t ASemaine);
    int32_t Semaine() const { return FSemaine; }
    // Ignored outside 1..NombreSemaines; places the marker.
    void SetSemaine(int32_t ASemaine);
    void Placer();

protected:
    void paintEvent(QPaintEvent* AEvent) override;

private:
    TVqSkinCustomDomaine* FEditeur;
    int32_t FSemaine;
};

class TVqSkinCustomDomaine : public QWidget, public TAvecSkinnable<TVqCustomSkinnable> {
public:
    explicit TVqSkinCustomDomaine(QWidget* AParent = nullptr);
    ~TVqSkinCustomDomaine() override;

    // The edited set and the weeks the user may change (the others are inert).
    TypeDomaine Domaine;
    TypeDomaine DomaineModifiable;
    // Marker sets (only marked, never changed by the editor).
    TypeDomaine DomaineFeries, DomaineMarqueA, DomaineMarqueS, DomaineCroixRouge, DomaineCroixBleue, DomaineCoche,
        DomaineNumerote, DomaineVerrou, DomaineMemoBlanc, DomaineMemo, DomaineFond, DomaineHachure, DomaineSuggere;
    // What the cell of a week shows: the markers in their order, else the lock and the number
    // (with Ocd_Nombres), else its character of TexteDomaine (with Ocd_Textes).
    TSymboleSemaine SymboleSemaine(int32_t ASemaine) const;
    // The number written in a week's cell: SurAccederValeurCellule, else the school week, or
    // with SemainesCalendaires the calendar week of its first day; its last digit alone with
    // Sur1Chiffre.
    QString TexteNombreSemaine(int32_t ASemaine) const;
    // Whether the lock icons may be drawn: not with the form's colours.
    virtual bool VerrousAutorises() const { return !AvecCouleursParametrables; }
    bool SemainesCalendaires = false;
    // Character n written in week n with Ocd_Textes.
    QString TexteDomaine;
    TTraitementCouleur TraitementCouleurPoliceFerie = Tc_Contrastee;

    // The label edit over the label: on leaving it, Libelle takes its text.
    bool LibelleEditable() const { return FLibelleEditable; }
    void SetLibelleEditable(bool AValue);
    QLineEdit* EditLibelle() const { return FEditLibelle; }
    TNotifyDomaine SurModificationLibelle;

    // The value field left of the grid: a whole number typed in place (0 to 999), kept within
    // the bounds (a negative bound: none); "xxx" for a negative value.
    // Off: neither the week grid nor the button area shows (the value field may stay).
    bool EditionDomaine() const { return FEditionDomaine; }
    void SetEditionDomaine(bool AValue);
    bool EditionValeur() const { return FEditionValeur; }
    void SetEditionValeur(bool AValue);
    int Valeur() const { return FValeur; }
    void SetValeur(int AValue);
    int ValeurMinimale() const { return FValeurMinimale; }
    void SetValeurMinimale(int AValue);
    int ValeurMaximale() const { return FValeurMaximale; }
    void SetValeurMaximale(int AValue);
    // Input is accepted unless both bounds are set and do not leave a range.
    bool ValeurEditable() const { return FValeurMinimale < 0 || FValeurMaximale < 0 || FValeurMinimale < FValeurMaximale; }
    TVqbsSkinPanelEdit* ChampValeur() const { return FChampValeur; }
    QString TexteValeur() const;
    // The in-place entry over the value field, as a click on it runs it.
    void SaisirValeur();
    TNotifyDomaine SurSaisieValeurHorsInterval;

    // The optional button right of the grid, with a text beside it (the text handler runs
    // before the text is read), and its menu opened below it when it has items; and the lock
    // button after it. Each shows only with its handler.
    void SetSurBouton(TNotifyDomaine AHandler);
    TNotifyDomaine SurAvantTexteBouton;
    QString TexteBouton;
    void SetSurVerrou(TNotifyDomaine AHandler);
    TVqFlatBoutonImage* Bouton() const { return FBouton; }
    TVqFlatBoutonImage* BoutonVerrou() const { return FBoutonVerrou; }
    QWidget* PanneauBouton() const { return FPanneauBouton; }
    QWidget* PanneauVerrou() const { return FPanneauVerrou; }
    TVqPopupMenu* MenuBouton() const { return FMenu; }
    void CliquerBouton();
    void CliquerVerrou();
    // The button's state from the modifiable weeks and EnabledWithHintLibelle.
    void ActualiserBouton();
    // The months (ranks 1 to 15) whose weeks all lie in Domaine; in meMois the chosen ones.
    uint16_t MoisSelectionnes = 0;
    bool MoisSelectionne(int32_t ARang) const { return ARang >= 1 && ARang <= 15 && (MoisSelectionnes >> ARang & 1); }

    // Replaces Domaine when it differs on weeks 1 to 52; raises no event.
    void SetDomaine(const TypeDomaine& ADomaine);
    const TypeDomaine& DebutsPeriodes() const { return FDebutsPeriodes; }
    // A set without week 1: rebuilds the markers.
    void SetDebutsPeriodes(const TypeDomaine& ADebuts);
    // Marker and label of a rank from 1, null outside.
    TVqSkinPeriodeDomaine* GetPeriode(int32_t ARang) const;
    QWidget* GetEtiquettePeriode(int32_t ARang) const;
    int32_t NombrePeriodes() const { return int32_t(FMarqueurs.size()); }
    // The marker of the period holding the week (null without markers) and its rank.
    TVqSkinPeriodeDomaine* PeriodeDeLaSemaine(int32_t ASemaine) const;
    int32_t RangPeriode(int32_t ASemaine) const;
    // The rank of the marker under x on the periods strip, 0 when none.
    int32_t MarqueurEnX(int AX) const;

    TypeModeEditionCustomDomaine ModeEdition() const { return FModeEdition; }
    void SetModeEdition(TypeModeEditionCustomDomaine AValue);
    int32_t NombreSemaines() const { return FNombreSemaines; }
    void SetNombreSemaines(int32_t AValue);
    TDateTime PremierJour() const { return FPremierJour; }
    void SetPremierJour(TDateTime AValue);
    TDateTime DernierJour() const { return FPremierJour + 7.0 * FNombreSemaines - 1; }
    // Moved forward to the end of its week; NombreSemaines follows.
    void SetDernierJour(TDateTime AValue);
    QString Libelle() const { return FLibelle; }
    void SetLibelle(const QString& AValue);
    bool AfficherTotal() const { return FAfficherTotal; }
    void SetAfficherTotal(bool AValue);
    bool InfosMois() const { return FInfosMois; }
    void SetInfosMois(bool AValue);
    // In meFrequence: the header of week numbers above the grid.
    bool InfosSemaines() const { return FInfosSemaines; }
    void SetInfosSemaines(bool AValue);
    QWidget* EnteteSemaines() const { return FEntete; }
    bool InfosPeriodes() const { return FInfosPeriodes; }
    void SetInfosPeriodes(bool AValue);
    int LeftDomaine() const { return FLeftDomaine; }
    void SetLeftDomaine(int AValue);
    TypeOptionCustomDomaine Options() const { return FOptions; }
    void SetOptions(TypeOptionCustomDomaine AValue);
    // The hover hint of a week (SurAccederInfoFantome), shown 400 ms after the pointer came.
    bool CellHint = false;
    TChaineCelluleEvent SurAccederInfoFantome;
    TFantome* Fantome() const { return FFantome; }
    void MasquerFantome();
    bool WithDrag = true;
    bool GriserSiInerte = true;
    // Off: every part but the label panel is disabled, so the label still shows its hint.
    bool EnabledWithHintLibelle() const { return FEnabledWithHintLibelle; }
    void SetEnabledWithHintLibelle(bool AValue);
    QString HintLibelle() const { return FHintLibelle; }
    void SetHintLibelle(const QString& AValue);
    // The label's alignment (centred by default).
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment AValue);
    // Without InfosMois: a thin strip with the months' separators only.
    bool SeparateursMois() const { return FSeparateursMois; }
    void SetSeparateursMois(bool AValue);
    bool Sur1Chiffre = false;
    bool AvecCouleursParametrables = false;
    bool AvecSuppressionPeriodeSurDblClick = false;
    TColor CouleurSelection() const { return FCouleurSelection; }
    void SetCouleurSelection(TColor AValue);
    TColor CouleurNonSelection() const { return FCouleurNonSelection; }
    void SetCouleurNonSelection(TColor AValue);
    TColor CouleurFond = 0xF0F0F0;
    // The fonts of the label and its edit, the value field, the months strip, the periods strip
    // and the week grid; each follows the editor's own font until it is set ("Arial" 7 for the
    // grid). The strips' fonts decide their heights.
    QFont FontLibelle() const;
    void SetFontLibelle(const QFont& AFont);
    QFont FontValeur() const;
    void SetFontValeur(const QFont& AFont);
    QFont FontInfosMois() const;
    void SetFontInfosMois(const QFont& AFont);
    QFont FontInfosPeriodes() const;
    void SetFontInfosPeriodes(const QFont& AFont);
    QFont FontNombres() const;
    void SetFontNombres(const QFont& AFont);
    TColor CouleurFondMois = 0xF0F0F0;
    TColor CouleurMoisSelection = 0x808000;
    TColor CouleurInerte = 0xA0A0A0;
    TColor CouleurPoliceFerie = 0x0000FF;
    // Whether the Alt-replacement of meDomainePlusAlt runs (an Alt press until the release).
    bool RemplacementAlt() const { return FRemplacementAlt; }

    TVqSkinCustomPanelDomaine* Grille() const { return FGrille; }
    TVqSkinMoisDomaine* BandeMois() const { return FMois; }
    QWidget* BandePeriodes() const { return FPeriodes; }
    QWidget* PanneauLibelle() const { return FPanneauLibelle; }
    // The layout: label, grid, months and periods strips for the size and settings.
    void Disposer();
    void RepeindreTout();

    // Events.
    TPeriodeDomaineEvent SurSelectionSemaine;
    TNotifyDomaine SurPreModificationDomaine, SurPostModificationDomaine, OnClick;
    TChaineCelluleEvent SurAccederValeurCellule;
    TColorCellEvent SurCouleurCelluleActive, SurCouleurCelluleInerte;
    TColorPeriodeDomaineEvent SurAccederCouleurPeriode;
    TCelluleMouseMoveEvent OnDblClick, SurCelluleMouseMove;
    TNomPeriodeDomaineEvent SurAccederNomPeriode, SurAccederAbreviationPeriode;
    TPeriodeDomaineEvent SurCreationPeriode, SurSelectionPeriode;
    TModificationPeriodeDomaineEvent SurModificationPeriode;
    TSuppressionPeriodeDomaineEvent SurSuppressionPeriode;
    TRequetePeriodeDomaineEvent SurRequeteCreationPeriode, SurRequeteModificationPeriode, SurRequeteSuppressionPeriode;

protected:
    void resizeEvent(QResizeEvent* AEvent) override;
    void changeEvent(QEvent* AEvent) override;
    bool event(QEvent* AEvent) override;
    bool eventFilter(QObject* AObjet, QEvent* AEvent) override;
    virtual void AppliquerSkin(TVqbsSkinData* ASkin);

private:
    friend class TVqSkinCustomPanelDomaine;
    friend class TVqSkinMoisDomaine;
    class TBandePeriodes;
    class TPanneauLibelle;
    class TEnteteSemaines;
    class TPanneauBouton;

    void RecalculerMois();
    void DisposerMarqueurs();
    void MontrerFantome(int32_t ASemaine);
    bool Accepte(const TRequetePeriodeDomaineEvent& ARequete, int32_t ASemaine);
    // Period editing on the strip and the grid.
    void DoubleClicGrille(int32_t ASemaine);
    void DoubleClicPeriodes(int AX);
    void AppuiPeriodes(int AX);
    void DeplacementPeriodes(int AX);
    void RelachementPeriodes();

    TVqSkinCustomPanelDomaine* FGrille;
    TVqSkinMoisDomaine* FMois;
    QWidget* FPeriodes;
    QWidget* FPanneauLibelle;
    QWidget* FEntete = nullptr;
    std::vector<TVqSkinPeriodeDomaine*> FMarqueurs;
    std::vector<QWidget*> FEtiquettes;
    TypeDomaine FDebutsPeriodes;
    TypeModeEditionCustomDomaine FModeEdition = meDomaine;
    int32_t FNombreSemaines = 52;
    TDateTime FPremierJour;
    QString FLibelle;
    bool FAfficherTotal = false;
    bool FInfosMois = false;
    bool FInfosPeriodes = true;
    bool FInfosSemaines = true;
    int FLeftDomaine = -1;
    TypeOptionCustomDomaine FOptions{Ocd_Rect3d};
    TColor FCouleurSelection = 0xF0F0F0;
    TColor FCouleurNonSelection = 0xF0F0F0;
    bool FSelectionAssignee = false;
    bool FNonSelectionAssignee = false;
    bool FRemplacementAlt = false;
    // The period marker being dragged (its rank, 0 idle, -1 while a release is handled), the
    // distance from the pointer to its centre and its week before the drag.
    int32_t FEtatGlissePeriode = 0;
    int FEcartMarqueur = 0;
    int32_t FSemaineAvantGlisse = 0;
    TFantome* FFantome = nullptr;
    QTimer* FMinuterieFantome = nullptr;
    bool FEnabledWithHintLibelle = true;
    QString FHintLibelle;
    TAlignment FAlignment = taCenter;
    bool FSeparateursMois = false;
    bool FLibelleEditable = false;
    QLineEdit* FEditLibelle = nullptr;
    bool FEditionValeur = false;
    bool FEditionDomaine = true;
    int FValeur = 0, FValeurMinimale = 1, FValeurMaximale = 52;
    TVqbsSkinPanelEdit* FChampValeur = nullptr;
    TNotifyDomaine FSurBouton, FSurVerrou;
    QWidget* FPanneauBouton = nullptr;
    QWidget* FPanneauVerrou = nullptr;
    TVqFlatBoutonImage* FBouton = nullptr;
    TVqFlatBoutonImage* FBoutonVerrou = nullptr;
    TVqPopupMenu* FMenu = nullptr;
};
