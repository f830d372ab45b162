#pragma once
// The functional rights of one user group, one category at a time: the categories its kind
// offers on the left, and in a group box the rights of the selected one, a check box for each
// right that is on or off, a number field (0 to 52 weeks) for each week count, a button for
// each action. A category with a global switch carries it in its group box's title. Every
// change is written at once through the pilot (the groups frame, which hands the rights to the
// user-base services); a refused change reloads the frame from the pilot, so that it never
// shows what is not stored.

#include "ui/controls/VqFrame.h"
#include "users/GestionAdministrationDroits.h"

#include <vector>

class QLabel;
class TVqSkinListe;
class TVqSkinCheckBox;
class TVqSkinCheckBoxGroupBox;
class TVqSkinGroupBox;
class TVqbsSkinButton;
class TVqbsSkinNumericEdit;
class TVqbsSkinScrollBox;
class TVqSkinPanel;

class TFrameDroitsFonctionnels : public TVqSkinFrame {
public:
    // AEcriture: every change goes to the pilot; ADroitsProfesseur: the teachers' categories.
    TFrameDroitsFonctionnels(QWidget* AOwner, IPiloteDroitsGroupe* APilote, bool AEcriture = true,
                             bool ADroitsProfesseur = false);
    ~TFrameDroitsFonctionnels() override;

    void SetLectureSeule(bool AValeur);
    // Set when the logged user may not modify the user base: the category rows that are not
    // selected are painted in the marking colour.
    void SetMarquageNonModifiables(bool AValeur);
    // Reloads the rights from the pilot; the selected category stays for the same group.
    void Afficher();
    // Builds the controls of the selected category.
    void AfficherCategorie();
    // The handler of every right's control. A refused change reloads the frame from the pilot
    // at the next turn of the event loop.
    void SurChangementDroit(QWidget* ASender);

    TVqSkinListe* ListeCategories() const { return FListeCategories; }
    const TGestionAdministrationDroits& Gestion() const { return FGestion; }
    TVqSkinCheckBoxGroupBox* GBDroits() const { return FGBDroits; }
    TVqSkinGroupBox* GBDroitsSansCheck() const { return FGBDroitsSansCheck; }
    TVqSkinPanel* PanelDroits() const { return FPanelDroits; }
    // The selected category's row (from 1); 0 when none.
    int LigneCategorie() const;
    void SelectionnerCategorie(int ALigne);

protected:
    void resizeEvent(QResizeEvent* AEvent) override;

private:
    void DetruireControles();
    void ConstruireControles(bool AEtatAutorise);
    void ActualiserControles(bool AEtatAutorise);
    void Disposer();

    IPiloteDroitsGroupe* FPilote;
    bool FEcriture;
    bool FDroitsProfesseur;
    bool FLectureSeule = false;
    TGestionAdministrationDroits FGestion;
    TypeDroitsFonctionnelsTlx FDroitsTlx;
    TVqSkinListe* FListeCategories;
    TVqSkinCheckBoxGroupBox* FGBDroits;
    TVqSkinGroupBox* FGBDroitsSansCheck;
    TVqbsSkinScrollBox* FScrollBox;
    TVqSkinPanel* FPanelDroits;
    std::vector<TVqSkinCheckBox*> FSBDroit;
    std::vector<TVqbsSkinNumericEdit*> FPanelNbDroit;
    std::vector<QLabel*> FLabelPanelNbDroit;
    std::vector<TVqbsSkinButton*> FBtnDroit;
    bool FChargement = false;
    bool FMarquageNonModifiables = false;
};

// Shortens ATexte to fit ALargeurMax with ALabel's font, its last three characters replaced by
// "..."; False (text unchanged) when it fits. ALargeur receives the width of the text kept.
bool TronquerTexte(const QLabel* ALabel, int ALargeurMax, String& ATexte, int& ALargeur);
