#pragma once
// The resource selection window: a small window, always on top, created once for the whole run
// (FicheSelection()) and reused, in which the administrator picks one line of a list and
// validates or cancels. In mode msListeAppelant the caller's own lines are listed (it gives
// their number and their texts); in mode msCorrespondanceClasses the base's classes, grouped as
// the "Cumul par" frame says (not at all, or by the rubrics of a family of classes), with a
// typed search, and what the caller's division becomes (matched, created, ignored). Each use:
// ReInitialiserSelection, the caller's settings, AfficherSelection (returns when it closes: 1
// validated, 2 cancelled, however it closed), then the caller reads back.

#include "ui/bureau/AffichageOptionsTri.h"
#include "ui/bureau/FrameOptionsTri.h"
#include "ui/bureau/TableSelection.h"
#include "ui/formes/VqFormArrondie.h"

#include <QRect>

#include <array>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QTableWidget;
class TBaseXiBrv;
class TVqCustomCheckBox;
class TVqCustomRadioButton;
class TVqbsSkinButton;

enum TypeModeSelection : uint8_t { msListeAppelant = 0, msCorrespondanceClasses = 10 };
// What the class-matching caller's division becomes.
enum class TypeChoixCorrespondance : uint8_t { Correspondance, Creer, Ignorer };

// A column of the list as a caller declares it: its title (a header row shows when one has a
// title), its width, the left margin of its texts and whether they are numbers (right-aligned).
struct TColonneSelection {
    QString Titre;
    int Largeur = 0;
    int Marge = 0;
    bool Nombre = false;
};

inline constexpr int cSelectionValidee = 1;
inline constexpr int cSelectionAnnulee = 2;

class TFicheSelection : public TVqSkinFormArrondie, public IOptionTriCategorie {
    TLX_CLASS(TFicheSelection, TVqSkinFormArrondie)
public:
    explicit TFicheSelection(QWidget* AOwner = nullptr);
    ~TFicheSelection() override;

    // Prepares a use: the base listed from, the mode, the "Nouveau" target (15: establishment
    // kinds, whose editor it opens) and whether "Nouveau" shows; the functional right the logged
    // user must hold to choose a line in the mode (DroitSelectionAccorde). Nothing of the
    // previous use remains.
    void ReInitialiserSelection(TBaseXiBrv* ABase, TypeModeSelection AMode, uint8_t ANouvelleCible,
                                bool AAvecLigneAucun, bool AContexteCours, bool AAvecNouveau,
                                uint8_t ACategorieDroit, uint8_t ANumeroDroit);
    // Shows the window beside ARect and waits: cSelectionValidee or cSelectionAnnulee. In mode
    // msListeAppelant ANombreLignes is the caller's number of lines.
    int AfficherSelection(const QRect& ARect, int ANombreLignes, const std::function<bool()>& AValidation = {},
                          const std::function<int(const QString&)>& ARecherche = {}, bool ARenommerNouveau = false,
                          bool ADrapeau = false);
    void ReAfficherSelection();
    void ChoisirOptionTri(int AOption) override;

    // The list's columns declared by the caller after ReInitialiserSelection, which puts back the
    // window's own: one column of 180 for the caller's lines, the class's name and size for the
    // classes.
    void DeclarerColonnes(std::vector<TColonneSelection> AColonnes);
    // The caller's cell texts (row from 1, column from 0) of its declared columns: every line in
    // mode msListeAppelant, the class lines in mode msCorrespondanceClasses (the line is
    // Table().LigneAuRang(row)); the window draws the category headers. Cleared by
    // ReInitialiserSelection.
    std::function<QString(int, int)> TexteCelluleAppelant;
    // Mode msListeAppelant, after "Nouveau": the caller's new number of lines.
    std::function<int()> NombreLignesAppelant;
    // Mode msCorrespondanceClasses: a class the caller already holds (left out with the box).
    std::function<bool(uint32_t)> ClasseTenueParAppelant;
    // "Nouveau" with target 15: opens the establishment kinds' editor; true when one was chosen.
    std::function<bool(TBaseXiBrv*, const QPoint&)> EditerGenresEtablissement;

    // Whether the logged user holds the right given for the current mode at its preparation;
    // without it the list offers nothing to choose: "Valider" stays off.
    bool AvecDroit() const { return FAvecDroit; }

    // Read back.
    int ModalResult() const { return FResultat; }
    // The first selected row (from 1); 0 for none.
    int PremiereLigneSelectionnee() const;
    int NombreLignesSelectionnees() const;
    // The class of the first selected line; 0 for none or a header.
    uint32_t ClasseChoisie() const;
    TypeChoixCorrespondance ChoixCorrespondance() const;
    bool NomTlxConserve() const;
    bool UniquementSansCorrespondance() const;

    // The typed search of mode msCorrespondanceClasses: the row of the first listed class whose
    // name is at or after the text; the number of shown lines when none.
    int ChercherParNom(const QString& ATexte);
    // A click on a row (from 1): a header is expanded or folded.
    void CliquerLigne(int ARow);
    void Valider();
    void Annuler();

    TXiSelection& Table() { return *FTable; }
    const TAffichageOptionsTri* OptionsTri() const { return FOptionsTri.get(); }
    TypeModeSelection Mode() const { return FMode; }
    int OptionTriChoisie(TypeModeSelection AMode) const { return FOptionsTriChoisies[AMode & 15]; }

    QTableWidget* ListeSelection() const { return FListe; }
    TFrameOptionsTri* FrameTri() const { return FFrameTri; }
    QWidget* PanelCorrespondance1() const { return FPanelCorrespondance1; }
    QWidget* PanelCorrespondance2() const { return FPanelCorrespondance2; }
    TVqCustomRadioButton* RadioButtonCreer() const { return FRadioCreer; }
    TVqCustomRadioButton* RadioButtonIgnorer() const { return FRadioIgnorer; }
    TVqCustomRadioButton* RadioButtonCorrespondance() const { return FRadioCorrespondance; }
    TVqCustomRadioButton* RadioButtonNomTlx() const { return FRadioNomTlx; }
    TVqCustomRadioButton* RadioButtonNomGEP() const { return FRadioNomGEP; }
    TVqCustomCheckBox* CBClassesTlxSansCorrespondance() const { return FCaseSansCorrespondance; }
    TVqbsSkinButton* BoutonValider() const { return FBoutonValider; }
    TVqbsSkinButton* BoutonAnnuler() const { return FBoutonAnnuler; }
    TVqbsSkinButton* BoutonNouveau() const { return FBoutonNouveau; }

protected:
    void changeEvent(QEvent* AEvent) override;
    void hideEvent(QHideEvent* AEvent) override;
    void keyPressEvent(QKeyEvent* AEvent) override;
    bool eventFilter(QObject* AObjet, QEvent* AEvenement) override;

private:
    void RemplirSelection();
    void RemplirClassesCorrespondance(bool ASansCorrespondance);
    void InitialiserMenuTri();
    void MettreAJourPanneaux();
    void RepositionnerListe(int ALignes);
    void Redessiner();
    void AjusterTaille();
    void Selection();
    void MettreAJourChoix();
    void Terminer(int AResultat);
    // Up or Down on the list (AEtape -1 or +1): what "Valider" becomes before the list moves.
    void Fleche(int AEtape);
    void AppliquerColonnes();

    TBaseXiBrv* FBase = nullptr;
    TypeModeSelection FMode = msListeAppelant;
    std::array<int, 16> FOptionsTriChoisies{};
    // Per mode, the right (category, number) of its last preparation.
    std::array<std::pair<uint8_t, uint8_t>, 16> FDroits{};
    bool FAvecDroit = true;
    int FEtape = 0;
    std::unique_ptr<TXiSelection> FTable;
    std::unique_ptr<TAffichageOptionsTri> FOptionsTri;
    uint8_t FNouvelleCible = 0;
    bool FAvecNouveau = false;
    bool FDejaAffichee = false;
    bool FDeactivationActive = false;
    int FResultat = 0;
    int FLignesAppelant = 0;
    QString FTexteTape;
    std::vector<TColonneSelection> FColonnes;

    QTableWidget* FListe = nullptr;
    QWidget* FPanelTri = nullptr;
    TFrameOptionsTri* FFrameTri = nullptr;
    QWidget* FPanelCorrespondance1 = nullptr;
    QWidget* FPanelCorrespondance2 = nullptr;
    TVqCustomRadioButton* FRadioCreer = nullptr;
    TVqCustomRadioButton* FRadioIgnorer = nullptr;
    TVqCustomRadioButton* FRadioCorrespondance = nullptr;
    TVqCustomRadioButton* FRadioNomTlx = nullptr;
    TVqCustomRadioButton* FRadioNomGEP = nullptr;
    TVqCustomCheckBox* FCaseSansCorrespondance = nullptr;
    TVqbsSkinButton* FBoutonNouveau = nullptr;
    TVqbsSkinButton* FBoutonAnnuler = nullptr;
    TVqbsSkinButton* FBoutonValider = nullptr;
};

// The functional right (category, number) of the logged user: (0, 0) always granted; category 0
// holds the general rights, the user's functional options (IDroitDeTlx::Option); no other
// category is known, so none of its rights is held. Without a rights service only (0, 0) is.
bool DroitSelectionAccorde(uint8_t ACategorie, uint8_t ANumero);

// The run's one selection window, made at the first call, without owner; freed by
// LibererFicheSelection (the program's end).
TFicheSelection* FicheSelection();
void LibererFicheSelection();
