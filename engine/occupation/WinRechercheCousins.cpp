#include "engine/occupation/WinRechercheCousins.h"

#include "engine/meetings/ParcoursBaseXi.h"
#include "engine/meetings/SauvegardeCourant.h"
#include "engine/occupation/WinRelationCoursRessource.h"

#include "queries/schema/BaseXiBrv.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"
#include "tables/timetable/TableBrv_RelationSalles.h"

namespace {

// The genres walked, in this order; groups of pupils never are.
constexpr TypeGenreRessource CGenresCousins[] = {Professeur, Classe, PartieDivision, Salle};

// The member rooms, the member rooms of several occurrences and their own rooms.
constexpr uint32_t CToutesLesSallesDuGroupe =
    SallesSimplesDuGroupe | SousGroupesDuGroupe | SallesSimplesDesSousGroupes;

} // namespace

TRechercheCousins::TRechercheCousins(bool AAvecCousinsParGroupeSalles, const TypeDomaine& ADomaine,
                                     TypeMethodeParcoursGenreDomaine AMethode)
    : FDomaineRessource(CDomaineVide), FDomaineParcoursCousins(ADomaine),
      FAvecCousinsParGroupeSalles(AAvecCousinsParGroupeSalles), FMethodeFaire(AMethode),
      FDomaineAAjouter(CDomaineVide) {}

bool TRechercheCousins::ParcourirCousins(TBaseXiBrv* ABase, TypeGenreRessource AGenre, TypeStatutCours AStatut,
                                         const TypeDomaine& ADomaine, bool AAvecCousinsParGroupeSalles, void* AParam,
                                         TypeMethodeParcoursGenreDomaine AMethode) {
    TRechercheCousins recherche(AAvecCousinsParGroupeSalles, ADomaine, AMethode);
    return recherche.Parcourir(ABase, AGenre, AStatut, AParam);
}

bool TRechercheCousins::Parcourir(TBaseXiBrv* ABase, TypeGenreRessource AGenre, TypeStatutCours AStatut,
                                  void* AParam) {
    TXiClientServeur_* table = AGenre <= Salle ? ABase->GetTableRessource(AGenre) : nullptr;
    const uint32_t ressource = table ? table->GestionCourant()->NumeroArticleCourant() : 0;
    if (ressource == 0) return false;

    TypeEnsemblesParGenre cousins;
    if (AGenre == Salle && FAvecCousinsParGroupeSalles) {
        TXiRelationSalles* groupes = ABase->XiRelationSalles();
        uint32_t racine = groupes->GroupeRacineDeLaSalle(ressource);
        if (racine == 0) racine = ressource;
        cousins[Salle].Add(racine);
        for (uint32_t salle : groupes->NumerosSallesDuGroupe(racine, CToutesLesSallesDuGroupe))
            cousins[Salle].Add(salle);
    } else {
        auto ajouter = [&](TBaseXiBrv*, void* ALiee) {
            const auto* r = static_cast<const TypeRessourceParcourue*>(ALiee);
            cousins[r->Genre].Add(r->Numero);
            return false;
        };
        ParcourirRessourceEtLiees(ABase, AGenre, ajouter, nullptr, true, AGenre != Salle, false, false);
    }

    TXiRelationCoursRessource* liens = ABase->XiRelationCoursRessource();
    // Each link of a resource of several occurrences is a call of its own.
    const TypeOptionsSemainesParcours chaqueLien{false, false, true};
    for (TypeGenreRessource genre : CGenresCousins) {
        TXiClientServeur_* tableGenre = ABase->GetTableRessource(genre);
        for (uint32_t cousin : cousins[genre]) {
            auto lien = [&](TBaseXiBrv*, void*) {
                TSauvegardeCourant s(tableGenre);
                tableGenre->GestionCourant()->Acceder(cousin);
                const TypeDomaine d = FDomaineParcoursCousins * liens->Courant().Contenu.DomaineRelation;
                return FMethodeFaire(genre, d + FDomaineAAjouter, AParam);
            };
            if (ParcourirCoursDeRessource(ABase, genre, cousin, AStatut, lien, nullptr, chaqueLien,
                                          FDomaineParcoursCousins))
                return true;
        }
    }
    return false;
}
