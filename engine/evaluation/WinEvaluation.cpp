#include "engine/evaluation/WinEvaluation.h"

#include "data/settings/ParametresBrv_Grille.h"
#include "engine/foundations/BaseMoteur.h"
#include "queries/schema/BaseXiBrv.h"

namespace {
constexpr int32_t CMaxInt = 2147483647;
}

int32_t BorneInfEvaluationRessource = -CMaxInt;
int32_t BorneSupEvaluationRessource = CMaxInt;
TypePlacesRepasParJour PlacesRepasParJour;

void FixerBornesEvaluationRessource(int32_t ANombreLiensRessources) {
    if (ANombreLiensRessources < 1) {
        BorneInfEvaluationRessource = -CMaxInt;
        BorneSupEvaluationRessource = CMaxInt;
        return;
    }
    BorneInfEvaluationRessource = -CMaxInt / ANombreLiensRessources;
    BorneSupEvaluationRessource = CMaxInt / ANombreLiensRessources;
}

void InitialiserPlacesRepasParJour() {
    PlacesRepasParJour = {};
    TBaseXiBrv* base = BaseXiMoteur();
    if (!base) return;
    const TParametresGrille& grille = *base->ParametresGrille();
    const TypeDemiPension& dp = grille.DemiPension();
    for (uint32_t j = 0; j <= grille.JoursParSemaineMoins1() && j < 7; ++j) {
        PlacesRepasParJour.Debut[j] = dp.FDebutDemiPension;
        PlacesRepasParJour.Fin[j] = dp.FFinDemiPension;
    }
}
