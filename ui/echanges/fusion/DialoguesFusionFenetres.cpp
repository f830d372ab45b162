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
    TFicheRapportFusion fiche(ARapport, FParent);
    fiche.ShowModal();
}
