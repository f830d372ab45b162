#include "engine/occupation/WinRechercheCousins.h"

#include "engine/meetings/ParcoursBaseXi.h"
#include "engine/meetings/SauvegardeCourant.h"
#include "engine/occupation/WinRelationCoursRessource.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"
#include "tables/timetable/TableBrv_RelationSalles.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// The genres walked, in this order; groups of pupils never are.
constexpr TypeGenreRessource CGenresCousins[] = {Professeur, Classe, PartieDivision, Salle};

// The member rooms, the member rooms of several occurrences and their own rooms.
constexpr uint32_t CToutesLesSallesDuGroupe =
    SallesSimplesDuGroupe | SousGroupesDuGroupe | SallesSimplesDesSousGroupes;

// The resources of a search, kept from one search to the next with their storage: a search
// runs for each resource of each evaluated course. A search started from inside the walk of
// another takes the next lists. Main thread only.
std::vector<std::unique_ptr<TypeEnsemblesParGenre>> G_RessourcesDesRecherches;
size_t G_RecherchesEnCours = 0;

struct TRessourcesDeRecherche {
    TypeEnsemblesParGenre& Ensembles;
    TRessourcesDeRecherche() : Ensembles(Prendre()) {}
    ~TRessourcesDeRecherche() { --G_RecherchesEnCours; }
    TRessourcesDeRecherche(const TRessourcesDeRecherche&) = delete;
    TRessourcesDeRecherche& operator=(const TRessourcesDeRecherche&) = delete;

private:
    static TypeEnsemblesParGenre& Prendre() {
        if (G_RessourcesDesRecherches.size() <= G_RecherchesEnCours)
            G_RessourcesDesRecherches.push_back(std::make_unique<TypeEnsemblesParGenre>());
        TypeEnsemblesParGenre& e = *G_RessourcesDesRecherches[G_RecherchesEnCours++];
        for (TypeEnsembleCardinal& x : e) x.Clear();
        return e;
    }
};

// The cousin resources of the current article of the genre's table, by genre; False when none
// is current.
bool RessourcesCousines(TBaseXiBrv* ABase, TypeGenreRessource AGenre, bool AAvecCousinsParGroupeSalles,
                        TypeEnsemblesParGenre& cousins) {
    TXiClientServeur_* table = AGenre <= Salle ? ABase->GetTableRessource(AGenre) : nullptr;
    const uint32_t ressource = table ? table->GestionCourant()->NumeroArticleCourant() : 0;
    if (ressource == 0) return false;
    if (AGenre == Salle && AAvecCousinsParGroupeSalles) {
        TXiRelationSalles* groupes = ABase->XiRelationSalles();
        uint32_t racine = groupes->GroupeRacineDeLaSalle(ressource);
        if (racine == 0) racine = ressource;
        cousins[Salle].Add(racine);
        // Read whole before any walk starts: one list serves every search.
        static std::vector<uint32_t> salles;
        groupes->NumerosSallesDuGroupe(racine, CToutesLesSallesDuGroupe, salles);
        for (uint32_t salle : salles) cousins[Salle].Add(salle);
    } else {
        auto ajouter = [&](TBaseXiBrv*, void* ALiee) {
            const auto* r = static_cast<const TypeRessourceParcourue*>(ALiee);
            cousins[r->Genre].Add(r->Numero);
            return false;
        };
        ParcourirRessourceEtLiees(ABase, AGenre, ajouter, nullptr, true, AGenre != Salle, false, false);
    }
    return true;
}

// The links of one cousin resource read from the link table's array of the resource (course,
// link and weeks, in the order of the resource-course index), kept by the table through its
// changes: the links, order and tests of ParcourirLiensDeRessourceEnPlace with every link a
// visit of its own, without a search of the index per cousin.
bool ParcourirLiensDuCousin(TBaseXiBrv* ABase, TypeGenreRessource AGenre, uint32_t ACousin,
                            TypeEnsembleStatut AStatuts, const TypeDomaine& ADomaine,
                            TypeVisiteLienEnPlace AVisite) {
    if (ADomaine.Semaines() == 0) return false;
    TXiRelationCoursRessource* liens = ABase->XiRelationCoursRessource();
    TXiCours* cours = ABase->XiCours();
    for (const TypeCoursEtSemainesRelation& e : liens->CoursEtSemainesDeLaRessource(AGenre, ACousin)) {
        // The records read by number with the tables' inline test of existence.
        if (!cours->Existe(e.Cours) || !liens->Existe(e.Lien)) continue;
        const auto& c = *static_cast<const TypeCours*>(cours->RecordDe(e.Cours));
        if (!AStatuts.Contains(c.StatutCours)) continue;
        NombreRelationsFusionnees = 1;
        if ((TypeDomaine::DepuisBits(e.Semaines) * CMasqueDomaine).EstDisjoint(ADomaine)) continue;
        if (AVisite(e.Lien, *static_cast<const TypeRelationCoursRessource*>(liens->RecordDe(e.Lien)), c)) return true;
    }
    return false;
}

} // namespace

TRechercheCousins::TRechercheCousins(bool AAvecCousinsParGroupeSalles, const TypeDomaine& ADomaine,
                                     TypeMethodeParcoursGenreDomaine AMethode)
    : FDomaineRessource(CDomaineVide), FDomaineParcoursCousins(ADomaine),
      FAvecCousinsParGroupeSalles(AAvecCousinsParGroupeSalles), FMethodeFaire(AMethode),
      FDomaineAAjouter(CDomaineVide) {}

bool TRechercheCousins::ParcourirCousins(TBaseXiBrv* ABase, TypeGenreRessource AGenre, TypeStatutCours AStatut,
                                         const TypeDomaine& ADomaine, bool AAvecCousinsParGroupeSalles, void* AParam,
                                         TypeMethodeParcoursGenreDomaine AMethode) {
    return ParcourirCousins(ABase, AGenre, TypeEnsembleStatut{AStatut}, ADomaine, AAvecCousinsParGroupeSalles, AParam,
                            AMethode);
}

bool TRechercheCousins::ParcourirCousins(TBaseXiBrv* ABase, TypeGenreRessource AGenre, TypeEnsembleStatut AStatuts,
                                         const TypeDomaine& ADomaine, bool AAvecCousinsParGroupeSalles, void* AParam,
                                         TypeMethodeParcoursGenreDomaine AMethode) {
    TRechercheCousins recherche(AAvecCousinsParGroupeSalles, ADomaine, AMethode);
    return recherche.Parcourir(ABase, AGenre, AStatuts, AParam);
}

bool TRechercheCousins::ParcourirLiensCousins(TBaseXiBrv* ABase, TypeGenreRessource AGenre,
                                              TypeEnsembleStatut AStatuts, const TypeDomaine& ADomaine,
                                              bool AAvecCousinsParGroupeSalles, TypeVisiteLienEnPlace AVisite) {
    const TRessourcesDeRecherche ressources;
    TypeEnsemblesParGenre& cousins = ressources.Ensembles;
    if (!RessourcesCousines(ABase, AGenre, AAvecCousinsParGroupeSalles, cousins)) return false;
    // Each link of a resource of several occurrences is a visit of its own.
    for (TypeGenreRessource genre : CGenresCousins)
        for (uint32_t cousin : cousins[genre])
            if (ParcourirLiensDuCousin(ABase, genre, cousin, AStatuts, ADomaine, AVisite)) return true;
    return false;
}

bool TRechercheCousins::LiensCousins(TBaseXiBrv* ABase, TypeGenreRessource AGenre, uint32_t ARessource,
                                     bool AAvecCousinsParGroupeSalles,
                                     std::vector<TypeCoursEtSemainesRelation>& ALiens) {
    ALiens.clear();
    TXiClientServeur_* table = AGenre <= Salle ? ABase->GetTableRessource(AGenre) : nullptr;
    if (!table) return false;
    const TSauvegardeCourant st(table);
    if (!table->GestionCourant()->Acceder(ARessource)) return false;
    const TRessourcesDeRecherche ressources;
    TypeEnsemblesParGenre& cousins = ressources.Ensembles;
    if (!RessourcesCousines(ABase, AGenre, AAvecCousinsParGroupeSalles, cousins)) return false;
    TXiRelationCoursRessource* liens = ABase->XiRelationCoursRessource();
    for (TypeGenreRessource genre : CGenresCousins)
        for (uint32_t cousin : cousins[genre]) {
            const std::span<const TypeCoursEtSemainesRelation> l =
                liens->CoursEtSemainesDeLaRessource(genre, cousin);
            ALiens.insert(ALiens.end(), l.begin(), l.end());
        }
    std::sort(ALiens.begin(), ALiens.end(),
              [](const TypeCoursEtSemainesRelation& A, const TypeCoursEtSemainesRelation& B) {
                  return A.Lien < B.Lien;
              });
    ALiens.erase(std::unique(ALiens.begin(), ALiens.end(),
                             [](const TypeCoursEtSemainesRelation& A, const TypeCoursEtSemainesRelation& B) {
                                 return A.Lien == B.Lien;
                             }),
                 ALiens.end());
    return true;
}

bool TRechercheCousins::Parcourir(TBaseXiBrv* ABase, TypeGenreRessource AGenre, TypeEnsembleStatut AStatuts,
                                  void* AParam) {
    const TRessourcesDeRecherche ressources;
    TypeEnsemblesParGenre& cousins = ressources.Ensembles;
    if (!RessourcesCousines(ABase, AGenre, FAvecCousinsParGroupeSalles, cousins)) return false;

    TXiRelationCoursRessource* liens = ABase->XiRelationCoursRessource();
    // Each link of a resource of several occurrences is a call of its own.
    const TypeOptionsSemainesParcours chaqueLien{false, false, true};
    for (TypeGenreRessource genre : CGenresCousins) {
        if (cousins[genre].Count() == 0) continue;
        TXiClientServeur_* tableGenre = ABase->GetTableRessource(genre);
        // The cousin is made current once for all its links (a resource record is long to copy),
        // again only when a call moved it, and the genre's current put back after its cousins.
        TGestionCourant_* gestion = tableGenre->GestionCourant();
        const TSauvegardeCourant s(tableGenre);
        for (uint32_t cousin : cousins[genre]) {
            auto lien = [&](TBaseXiBrv*, void*) {
                if (gestion->NumeroArticleCourant() != cousin) gestion->Acceder(cousin);
                const TypeDomaine d = FDomaineParcoursCousins * liens->Courant().Contenu.DomaineRelation;
                return FMethodeFaire(genre, d + FDomaineAAjouter, AParam);
            };
            if (ParcourirCoursDeRessourceParStatuts(ABase, genre, cousin, AStatuts, lien, nullptr, chaqueLien,
                                                    FDomaineParcoursCousins))
                return true;
        }
    }
    return false;
}
