#include "ui/echanges/fusion/FenetresFusion.h"
#include "ui/echanges/fusion/FicheChoixOptionsFusion.h"
#include "ui/echanges/fusion/FicheRapportFusion.h"

bool TDialoguesFusionFenetres::ChoisirOptions(const TOptionsFusionProposees& AOptions, TChoixOptionsFusion& AChoix) {
    TFicheChoixOptionsFusion fiche(AOptions, AChoix, FParent);
    if (fiche.ShowModal() != cResultatOK) return false;
    AChoix = fiche.Choix();
    return true;
}

void TDialoguesFusionFenetres::AfficherRapport(const TRapportFusion& ARapport) {
    if (FRapportApres) {
        FRapport = ARapport;
        return;
    }
    TFicheRapportFusion fiche(ARapport, FParent);
    fiche.ShowModal();
}

void TDialoguesFusionFenetres::AfficherRapportGarde() {
    if (!FRapport) return;
    const TRapportFusion rapport = std::move(*FRapport);
    FRapport.reset();
    TFicheRapportFusion fiche(rapport, FParent);
    fiche.ShowModal();
}
