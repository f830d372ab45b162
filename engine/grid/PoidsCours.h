#pragma once
// The pedagogical weight of a course for a class: the heaviest class-subject weight among the
// subjects the course teaches that class. The weights are cached per loaded base in a small
// in-memory table that is never saved, rebuilt whenever the class-subject links are brought up
// to date. Main thread only.

#include "data/valuetypes/GenreRessource.h"

#include <cstdint>
#include <vector>

class TBaseXiBrv;

struct TypePoidsCours {
    uint32_t NCours;
    uint32_t NClasse;
    uint32_t PCours;
};
static_assert(sizeof(TypePoidsCours) == 12);

// The cache of one base: records sorted on (NCours, NClasse), compared as unsigned numbers.
class TXiPoidsCours {
public:
    // Nil when the pair is not cached.
    const TypePoidsCours* Chercher(uint32_t ACours, uint32_t AClasse) const;
    // Adds, or replaces the weight of, the pair.
    void Ajouter(const TypePoidsCours& APoids);
    void Supprimer(uint32_t ACours, uint32_t AClasse);
    int32_t NombreArticles() const { return int32_t(FArticles.size()); }

private:
    std::vector<TypePoidsCours> FArticles;
};

// The weight of the course for a class, or for the class of a class part; 0 for a missing
// course or another kind of resource. A father course refreshes the cached weights of its
// children for the class and weighs 0 itself. With ACreer a non-zero weight is cached; without
// it, the course's own subject counts too and a weight of 0 becomes 1.
uint32_t PoidsDuCours(TBaseXiBrv* ABase, TypeGenreRessource AGenre, uint32_t ANumero, uint32_t ANumeroCours,
                      bool ACreer);
// The base's cache, created empty on first use.
TXiPoidsCours& PoidsCoursDeBase(TBaseXiBrv* ABase);
// Frees the base's cache and starts an empty one.
void ReinitialiserPoidsCours(TBaseXiBrv* ABase);
// Frees the base's cache (the base's calculation objects go).
void LibererPoidsCours(TBaseXiBrv* ABase);

// Called with 3 once the class-subject links were brought up to date; null for none.
using TypeNotificationRelationsClasseMatiere = void (*)(int32_t AValeur);
void SetNotificationRelationsClasseMatiere(TypeNotificationRelationsClasseMatiere ANotification);

// Deletes the class-subject links no course supports (under a wait window when allowed and the
// base holds more than 700 courses), has the service create those the courses call for, empties
// the weight cache and notifies.
void MaJPointeurRelationClasseMatiere(TBaseXiBrv* ABase, bool AAvecPatience);
