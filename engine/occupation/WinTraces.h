#pragma once
// How full a resource is: what it must teach over a set of weeks against the places it can
// offer, in percent. The resource evaluation reads it to tell a resource that is nearly full
// (90 % or more) from the others. Exact fractions all the way, so no rounding gathers before
// the final percentage. Reads the current base only; main thread only.

#include "data/valuetypes/GenreRessource.h"
#include "foundation/calendar/Domaine.h"

#include <cstdint>
#include <vector>

class TBaseXiBrv;

// A signed fraction kept normalised: a positive denominator, numerator and denominator
// divided by their greatest common divisor. A zero denominator is left as it stands.
struct TypeFraction {
    int64_t Numerateur = 0;
    int64_t Denominateur = 1;

    friend bool operator==(const TypeFraction&, const TypeFraction&) = default;
};

// The greatest common divisor by the Euclidean recursion on the remainder; PGCD(a, 0) = a.
int64_t PGCD(int64_t A, int64_t B);
void NormaliserFraction(TypeFraction& AFraction);
// ANumerateur / ADenominateur, normalised.
TypeFraction Fraction(int64_t ANumerateur, int64_t ADenominateur);
// a/b + c/d = (a·d + c·b)/(b·d), normalised.
TypeFraction SommeFractions(const TypeFraction& A, const TypeFraction& B);
// (a/b) / (c/d) = (a·d)/(b·c), normalised.
TypeFraction QuotientFractions(const TypeFraction& A, const TypeFraction& B);

// The option bits of the rate.
// Soft unavailabilities do not make a place unavailable.
constexpr uint8_t OptionTauxSansIndispoSouples = 1;
// Only imposed and placed courses make the demand.
constexpr uint8_t OptionTauxCoursPlacesSeulement = 2;
// Placed courses that cover the lunch period, and the places where placed courses sit on
// unavailable places, are given back to the capacity (what the resource evaluation uses).
constexpr uint8_t OptionTauxAvecCoursPlaces = 4;

// The rate meaning "no capacity": above every threshold.
constexpr int32_t TauxOccupationPlein = 2147483647;

// The occupation rate of a resource over the weeks (those without school days left out), in
// percent; TauxOccupationPlein when it can offer no place. The current base's; 0 without one.
int32_t TauxOccupationRessource(TypeGenreRessource AGenre, uint32_t ANumero, uint8_t AOptions,
                                const TypeDomaine& ADomaine);
int32_t TauxOccupationRessource(TBaseXiBrv* ABase, TypeGenreRessource AGenre, uint32_t ANumero, uint8_t AOptions,
                                const TypeDomaine& ADomaine);

// Whether day AJour (0 = first day of the week) is a lunch day of the resource: the grid
// manages lunch on that day, the resource is a teacher, a class or a class part that takes its
// lunch that day, and the day is not free in the grid.
bool JourDemiPensionDeRessource(TBaseXiBrv* ABase, uint32_t AJour, TypeGenreRessource AGenre, uint32_t ANumero);

// For each part of the class: 1 plus the size of a set of its parts that share no pupils with
// one another nor with it (parts not linked in the class-part relation table), found greedily.
// The demand of a part is divided by it when the class's demand is summed. Element i for the
// i-th part of the class in its table's order; empty for a class without parts.
struct TypeFacteurPartie {
    uint32_t Partie = 0;
    int32_t Facteur = 1;
    friend bool operator==(const TypeFacteurPartie&, const TypeFacteurPartie&) = default;
};
void NombrePartiesSimultanees(TBaseXiBrv* ABase, uint32_t AClasse, std::vector<TypeFacteurPartie>& AFacteurs);
