#pragma once
// The cousins of a resource: the resources that share pupils or rooms with it (a class and its
// parts; a class part, its class and the parts it is linked to; a room and, grouped, every room
// of its topmost room group) and their links to courses. Groups of pupils are never walked as
// cousins.
//
// For each cousin resource (teachers, classes, class parts, then rooms, each in increasing
// number) the links to courses of the status (or statuses) asked that meet the weeks are walked
// through the link index, the link, its course and its resource current, and the caller's
// method is called with the link's genre and the weeks of the link within the walk's weeks.
// The search stops at the first call that answers True.

#include "data/valuetypes/EnumerationsCours.h"
#include "data/valuetypes/GenreRessource.h"
#include "engine/meetings/ParcoursBaseXi.h"
#include "foundation/calendar/Domaine.h"

#include <cstdint>
#include <type_traits>
#include <vector>

class TBaseXiBrv;
struct TypeCoursEtSemainesRelation;

// A method of an object: (link genre, weeks, parameter) answering whether to stop.
struct TypeMethodeParcoursGenreDomaine {
    bool (*Fonction)(void* AObjet, TypeGenreRessource AGenre, const TypeDomaine& ADomaine, void* AParam) = nullptr;
    void* Objet = nullptr;

    TypeMethodeParcoursGenreDomaine() = default;
    // Any callable taking (TypeGenreRessource, const TypeDomaine&, void*) and answering bool; it
    // must outlive the search.
    template <class F>
        requires(!std::is_same_v<std::remove_cvref_t<F>, TypeMethodeParcoursGenreDomaine>)
    TypeMethodeParcoursGenreDomaine(F& AObjet)
        : Fonction([](void* o, TypeGenreRessource g, const TypeDomaine& d, void* p) -> bool {
              return (*static_cast<F*>(o))(g, d, p);
          }),
          Objet(&AObjet) {}

    bool operator()(TypeGenreRessource AGenre, const TypeDomaine& ADomaine, void* AParam) const {
        return Fonction(Objet, AGenre, ADomaine, AParam);
    }
};

class TRechercheCousins {
public:
    // For the current article of the genre's table; True when the method answered True.
    static bool ParcourirCousins(TBaseXiBrv* ABase, TypeGenreRessource AGenre, TypeStatutCours AStatut,
                                 const TypeDomaine& ADomaine, bool AAvecCousinsParGroupeSalles, void* AParam,
                                 TypeMethodeParcoursGenreDomaine AMethode);
    // The links to courses of any of the statuses, in one walk of each cousin's links.
    static bool ParcourirCousins(TBaseXiBrv* ABase, TypeGenreRessource AGenre, TypeEnsembleStatut AStatuts,
                                 const TypeDomaine& ADomaine, bool AAvecCousinsParGroupeSalles, void* AParam,
                                 TypeMethodeParcoursGenreDomaine AMethode);

    // The same links of the same cousins in the same order, read in place from the link
    // table's array of each cousin: AVisite gets each link, its record and its course; no
    // article is made current (the search's resource must be current, as above). For callers
    // that need only the links.
    static bool ParcourirLiensCousins(TBaseXiBrv* ABase, TypeGenreRessource AGenre, TypeEnsembleStatut AStatuts,
                                      const TypeDomaine& ADomaine, bool AAvecCousinsParGroupeSalles,
                                      TypeVisiteLienEnPlace AVisite);

    // Every link of the cousins of the resource, whatever its course's status and weeks, in
    // ascending link number, each once (course, link and the link's weeks as the link table's
    // array of each cousin holds them): what ParcourirLiensCousins walks before its status and
    // weeks tests, for a caller that keeps the list while the tables it is read from stay as
    // they are. False (the list empty) when the resource does not exist; the resource's current
    // article is put back.
    static bool LiensCousins(TBaseXiBrv* ABase, TypeGenreRessource AGenre, uint32_t ARessource,
                             bool AAvecCousinsParGroupeSalles,
                             std::vector<TypeCoursEtSemainesRelation>& ALiens);

private:
    TRechercheCousins(bool AAvecCousinsParGroupeSalles, const TypeDomaine& ADomaine,
                      TypeMethodeParcoursGenreDomaine AMethode);
    bool Parcourir(TBaseXiBrv* ABase, TypeGenreRessource AGenre, TypeEnsembleStatut AStatuts, void* AParam);

    TypeDomaine FDomaineRessource;
    TypeDomaine FDomaineParcoursCousins; // the weeks to walk
    bool FAvecCousinsParGroupeSalles;
    TypeMethodeParcoursGenreDomaine FMethodeFaire;
    TypeDomaine FDomaineAAjouter;
};
