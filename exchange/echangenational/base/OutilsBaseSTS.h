#pragma once
// What the base side of the exchange shares: a service call whose refusal is an answer, the base
// teacher linked to a mirror teacher, and weekly hours in places of the grid.

#include "data/settings/ParametresBrv_Grille.h"
#include "data/valuetypes/OutilDuree.h"
#include "foundation/objects/DictionnaireExtensions.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/people/TableBrv_RelationProfesseurProfesseurGEP.h"

namespace echange_national::base_sts {

// The call, a refusal answered as False.
template <class F>
bool Appel(F&& AAppel) {
    try {
        AAppel();
        return true;
    } catch (const Exception&) {
        return false;
    }
}

// The teacher of the mirror teacher's first link; 0 when none.
inline uint32_t ProfesseurLie(TBaseXiBrv* ABase, uint32_t AProfesseurGEP) {
    TXiRelationProfesseurProfesseurGEP* liens = ABase->XiRelationProfesseurProfesseurGEP();
    const uint32_t lien = AProfesseurGEP == 0 ? 0 : liens->RelationDeProfesseurGEP(AProfesseurGEP);
    return lien == 0 ? 0 : liens->GetArticleExistant(lien)->Contenu().NumeroProfesseur;
}

// Weekly hours as whole places of the grid, rounded to a multiple of the place (at least one
// place for a positive duration); twice that is the count of half places.
inline uint32_t HeuresEnPlaces(TBaseXiBrv* ABase, double AHeures) {
    if (!(AHeures > 0)) return 0;
    const TParametresGrille* grille = ABase->ParametresGrille();
    TypeDuree arrondie = DureeDepuisReelSurEntier(AHeures, 24);
    if (ComPtr<IOutilDuree> outil = ExtensionDe<IOutilDuree>())
        outil->ArrondirAuMultiple(DureeDepuisReelSurEntier(AHeures, 24), grille->DureePlace(), arrondie, 9);
    return uint32_t(grille->NombrePlacesDansDuree(arrondie));
}

// A duration held as a fraction of a day, in whole places.
inline uint32_t DureeEnPlaces(TBaseXiBrv* ABase, TypeDuree AHeure) {
    return HeuresEnPlaces(ABase, double(AHeure) * 24);
}

} // namespace echange_national::base_sts
