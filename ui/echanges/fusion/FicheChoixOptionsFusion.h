#pragma once
// The merge options form "Fusion de bases": the destination period receiving the source, or the
// differing years' confirmation; the absences and weekly modifications; the council and meeting
// sessions of the source within the destination's year; the establishment the merged base
// keeps. It starts from what it is given (nothing ticked) and gives back the user's choice.

#include "merge/DialoguesFusion.h"
#include "ui/impression/FormeModale.h"

#include <vector>

class QLabel;
class QLayout;
class TVqSkinCheckBox;
class TVqSkinRadioButton;
class TVqbsSkinButton;

class TFicheChoixOptionsFusion : public TFormeArrondieModale {
public:
    TFicheChoixOptionsFusion(const TOptionsFusionProposees& AOptions, const TChoixOptionsFusion& AChoix,
                             QWidget* AOwner = nullptr);

    const TChoixOptionsFusion& Choix() const { return FChoix; }

    // A period chosen as a click on its row does (-1: the whole year of the first calendar).
    void ChoisirPeriode(int APeriode);
    // A session's row ticked or not, from 0 in its list.
    void CocherConseil(size_t AIndice, bool ACoche);
    void CocherRencontre(size_t AIndice, bool ACoche);

    QWidget* PanelChoixPeriode;
    QLabel* LabelInfoPeriodeTitre;
    QLabel* LabelInfoPeriode1;
    QLabel* LabelInfoPeriode2;
    std::vector<TVqSkinRadioButton*> BoutonsPeriodes; // per calendar its whole year, then its periods
    QWidget* PanelDateIncompatibles;
    QLabel* LabelInfosDatesIncompatibles;
    TVqSkinCheckBox* CBAjouterCours;
    QWidget* PanelAutresDonnees;
    QWidget* PanelAbsence;
    TVqSkinCheckBox* CBAbsences;
    TVqbsSkinButton* BtnExplication; // the help sheet on the weekly modifications
    QWidget* PanelListesSessions;
    QWidget* PanelListeConseils;
    TVqSkinCheckBox* CBConseils;
    TVqSkinCheckBox* TousConseils; // the header row "Tous"
    std::vector<TVqSkinCheckBox*> ListeSessionsConseils;
    QWidget* PanelListeRencontres;
    TVqSkinCheckBox* CBRencontres;
    TVqSkinCheckBox* ToutesRencontres; // the header row "Toutes"
    std::vector<TVqSkinCheckBox*> ListeSessionsRencontres;
    QWidget* PanelEtablissement;
    QLabel* LabelNomEtablissement;
    TVqbsSkinButton* BtnChoixEtablissement;
    TVqbsSkinButton* BtnFusionner;
    TVqbsSkinButton* BtnAnnuler;

private:
    void MajBtnFusionner();
    void SessionsChangees(bool AConseils);
    void CaseSessionsCliquee(bool AConseils);
    void EnteteSessionsCliquee(bool AConseils);
    void BtnChoixEtablissementClick();
    String LibelleEtablissement(const String& ARNE) const;

    TOptionsFusionProposees FOptions;
    TChoixOptionsFusion FChoix;
    // What each period button chooses: calendar and weeks.
    std::vector<std::pair<uint32_t, TypeDomaine>> FChoixPeriodes;
    bool FMaj = false;
};

// The form's client area sized to AColonne's content, at least ALargeurMin wide.
void AjusterClient(TFormeArrondieModale& AForme, QLayout* AColonne, int ALargeurMin);

// The establishment choice "Liste des établissements": one row per establishment of the
// destination, the given one selected. On "Valider", ARNE takes the chosen one and True.
bool ChoisirEtablissementFusion(const std::vector<TEtablissementProposeFusion>& AEtablissements, String& ARNE,
                                const QString& ACaption, QWidget* AOwner = nullptr);

class TFicheListeEtablissement : public TFormeArrondieModale {
public:
    TFicheListeEtablissement(const std::vector<TEtablissementProposeFusion>& AEtablissements, const String& ARNE,
                             QWidget* AOwner = nullptr);
    // The row chosen (-1: none).
    int Selection() const;
    std::vector<TVqSkinRadioButton*> Lignes;
    TVqbsSkinButton* BtnValider;
    TVqbsSkinButton* BtnAnnuler;

protected:
    bool eventFilter(QObject* AObjet, QEvent* AEvent) override;
};
