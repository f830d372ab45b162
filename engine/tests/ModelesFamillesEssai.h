#pragma once
// The plain rules of the hard constraint families, as predicates over a drawn grid and the
// cousins of one resource: "a course of ADuree places starting at place AS of the week breaks the
// rule in week AW". The model checks compare each family's evaluation with them; the placement
// runs check a finished timetable with them (each placed course against the others of its
// resource). A cousin the course overlaps is never counted: that is the non-simultaneity's
// business, and it lets a course be checked against a list that holds itself.
//
// Without lunch management the morning runs to the end of the lunch range and the afternoon from
// its start.

#include "engine/tests/ModeleContraintesEssai.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace modeles_familles_detail {

inline bool Chevauche(uint32_t AS, uint32_t ADuree, const TypeCousinModele& ACousin) {
    return AS < ACousin.Place + ACousin.Duree && ACousin.Place < AS + ADuree;
}

} // namespace modeles_familles_detail

// The places of [AX, AX + ADuree) of the day within the morning, or the afternoon.
inline uint32_t PlacesMatinModele(const TypeReglageModele& AReglage, uint32_t AX, uint32_t ADuree) {
    const uint32_t fin = AReglage.DemiPension.FFinDemiPension;
    return AX < fin ? std::min(fin - AX, ADuree) : 0u;
}
inline uint32_t PlacesSoirModele(const TypeReglageModele& AReglage, uint32_t AX, uint32_t ADuree) {
    const uint32_t debut = AReglage.DemiPension.FDebutDemiPension;
    return AX + ADuree > debut ? std::min(AX + ADuree - debut, ADuree) : 0u;
}

// A resource's most places per morning, afternoon and day (0: no limit); each limit is raised by
// one place unless strict.
struct TypeLimitesHeuresModele {
    uint32_t Matin = 0, Soir = 0, Journee = 0;
    bool Strict = false;
};

// In some half-day the course touches, or over its day, its places and those of the day's cousins
// pass the limit.
inline bool DepasseLimitesHeuresModele(const TypeReglageModele& AReglage, const TypeLimitesHeuresModele& ALimites,
                                       const std::vector<TypeCousinModele>& ACousins, uint32_t AS, uint32_t ADuree,
                                       uint32_t AW) {
    const uint32_t ppj = AReglage.PlacesParJour, jour = AS / ppj, x = AS % ppj;
    const uint32_t marge = ALimites.Strict ? 0 : 1;
    uint32_t cm = PlacesMatinModele(AReglage, x, ADuree), cs = PlacesSoirModele(AReglage, x, ADuree), cj = ADuree;
    for (const TypeCousinModele& c : ACousins) {
        if (!c.Semaines.Contient(AW) || c.Jour(ppj) != jour || modeles_familles_detail::Chevauche(AS, ADuree, c))
            continue;
        cm += PlacesMatinModele(AReglage, c.PlaceDuJour(ppj), c.Duree);
        cs += PlacesSoirModele(AReglage, c.PlaceDuJour(ppj), c.Duree);
        cj += c.Duree;
    }
    return (ALimites.Matin && PlacesMatinModele(AReglage, x, ADuree) > 0 && cm > ALimites.Matin + marge) ||
           (ALimites.Soir && PlacesSoirModele(AReglage, x, ADuree) > 0 && cs > ALimites.Soir + marge) ||
           (ALimites.Journee && cj > ALimites.Journee + marge);
}

// A course that respects the breaks covers no place on both sides of an active break.
inline bool CoupeInterClasseModele(const TypeReglageModele& AReglage, uint32_t AS, uint32_t ADuree) {
    const uint32_t x = AS % AReglage.PlacesParJour;
    for (uint32_t i = 0; i < 2; ++i) {
        const uint32_t b = AReglage.InterClasse.FPlace[i];
        if (AReglage.InterClasse.FActive[i] && b > 0 && x <= b - 1 && x + ADuree - 1 >= b) return true;
    }
    return false;
}

// A course shares its day (AJournee), or a half-day it touches (ADemiJournee), with a cousin of
// the incompatible subject AMatiereIncompatible.
inline bool MatiereIncompatibleModele(const TypeReglageModele& AReglage, const std::vector<TypeCousinModele>& ACousins,
                                      uint32_t AMatiereIncompatible, bool ADemiJournee, bool AJournee, uint32_t AS,
                                      uint32_t ADuree, uint32_t AW) {
    const uint32_t ppj = AReglage.PlacesParJour, x = AS % ppj;
    for (const TypeCousinModele& c : ACousins) {
        if (c.Matiere != AMatiereIncompatible || !c.Semaines.Contient(AW) || c.Jour(ppj) != AS / ppj ||
            modeles_familles_detail::Chevauche(AS, ADuree, c))
            continue;
        if (AJournee) return true;
        if (!ADemiJournee) continue;
        const uint32_t y = c.PlaceDuJour(ppj);
        if (PlacesMatinModele(AReglage, x, ADuree) > 0 && PlacesMatinModele(AReglage, y, c.Duree) > 0) return true;
        if (PlacesSoirModele(AReglage, x, ADuree) > 0 && PlacesSoirModele(AReglage, y, c.Duree) > 0) return true;
    }
    return false;
}
