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
#include <array>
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

// What a resource's courses make busy on a day in a week: the morning (a course starting before
// the lunch range), the afternoon (ending in or after its closing place), the day at all, the
// lunch range.
struct TypeOccupationJourModele {
    bool Matin = false, Soir = false, Jour = false, Midi = false;
};
// Per day of the week, per week (1 to 52).
using TypeOccupationsModele = std::vector<std::array<TypeOccupationJourModele, 53>>;

inline TypeOccupationsModele OccupationsModele(const TypeReglageModele& AReglage,
                                               const std::vector<TypeCousinModele>& ACousins) {
    TypeOccupationsModele r(7);
    const TypeDemiPension& dp = AReglage.DemiPension;
    const uint32_t ppj = AReglage.PlacesParJour;
    for (const TypeCousinModele& c : ACousins) {
        const uint32_t s = c.PlaceDuJour(ppj), e = s + c.Duree - 1;
        for (uint32_t w = 1; w <= 52; ++w) {
            if (!c.Semaines.Contient(w)) continue;
            TypeOccupationJourModele& o = r[c.Jour(ppj)][w];
            o.Jour = true;
            o.Matin = o.Matin || s < dp.FDebutDemiPension;
            o.Soir = o.Soir || e >= dp.FFinDemiPension;
            o.Midi = o.Midi || (dp.FDebutDemiPension < e && s < dp.FFinDemiPension);
        }
    }
    return r;
}

// A resource's guaranteed free days and half-days, with the establishment's free half-days and
// the days the calculator ignores.
struct TypePlagesGarantiesModele {
    TypeDemiJoursLibres Libres{};
    TypeJoursSemaine Ignores;
    uint32_t Jours = 0, DemiJours = 0;
};

// A course at (day i, place p) takes a day that was free while the other free days (fewest
// working half-days first, ignored days aside) fall short of the guarantee, or takes a free
// half-day while the free half-days left (on the days not counted as free days, and those of
// day i the course leaves) fall short. AOccupations: those of the resource's other courses.
inline bool PrendPlageGarantieModele(const TypeReglageModele& AReglage, const TypePlagesGarantiesModele& AG,
                                     const TypeOccupationsModele& AOccupations, uint32_t AS, uint32_t ADuree,
                                     uint32_t AW) {
    if (AG.Jours + AG.DemiJours == 0) return false;
    const TypeDemiPension& dp = AReglage.DemiPension;
    const TypeDemiJoursLibres& libres = AG.Libres;
    const auto& occ = AOccupations;
    const uint32_t i = AS / AReglage.PlacesParJour, x = AS % AReglage.PlacesParJour;
    auto ignore = [&](uint32_t y) { return AG.Ignores.Contains(TypeJourSemaine(y)); };
    auto travaille = [&](uint32_t y) { return int32_t(!libres[Matin][y]) + int32_t(!libres[ApresMidi][y]); };
    const bool prendMatin = x < dp.FDebutDemiPension;
    const bool prendSoir = x + ADuree > dp.FFinDemiPension;
    const bool m = !occ[i][AW].Matin && !libres[Matin][i];
    const bool a = !occ[i][AW].Soir && !libres[ApresMidi][i];
    const bool f = !occ[i][AW].Jour && !ignore(i);
    // The other days' free days, fewest working half-days first.
    std::vector<uint32_t> autres;
    for (uint32_t y = 0; y < AReglage.Jours; ++y)
        if (y != i && !ignore(y) && !occ[y][AW].Jour) autres.push_back(y);
    std::stable_sort(autres.begin(), autres.end(), [&](uint32_t A, uint32_t B) { return travaille(A) < travaille(B); });
    std::vector<bool> libreCompte(7, false);
    int32_t jours = int32_t(AG.Jours);
    for (uint32_t y : autres)
        if (jours > 0) {
            libreCompte[y] = true;
            --jours;
        }
    // The free half-days of the days not counted as free days.
    int32_t demis = int32_t(AG.DemiJours);
    for (uint32_t y = 0; y < AReglage.Jours; ++y) {
        if (y == i || libreCompte[y]) continue;
        demis -= !libres[Matin][y] && !occ[y][AW].Matin;
        demis -= !libres[ApresMidi][y] && !occ[y][AW].Soir;
    }
    if (jours <= 0 && demis <= 0) return false;
    // Day i's own half-days the course leaves free.
    demis -= (m && !prendMatin) + (a && !prendSoir);
    return (f && jours > 0) || (demis > 0 && ((m && prendMatin) || (a && prendSoir)));
}

// A course of a resource eating on the days of AJoursRessource (a bit per weekday) overlaps the
// lunch range of a lunch day of both the grid and the resource and, with the day's cousins in
// the week, leaves no active service free; never for a course that overlaps every service
// wherever it goes. The cousins it overlaps count like the others.
inline bool PrendDernierServiceModele(const TypeReglageModele& AReglage, uint32_t AJoursRessource,
                                      const std::vector<TypeCousinModele>& ACousins, uint32_t AS, uint32_t ADuree,
                                      uint32_t AW) {
    const TypeDemiPension& dp = AReglage.DemiPension;
    const uint32_t ppj = AReglage.PlacesParJour, jour = AS / ppj, x = AS % ppj;
    auto chevauche = [](uint32_t a, uint32_t b, uint32_t c, uint32_t d) { return a < d && c < b; }; // [a,b) [c,d)
    uint32_t premiereFin = ppj, dernierDebut = 0;
    for (const TypeServiceDemiPension& sv : dp.FServices)
        if (sv.FServiceActif) {
            premiereFin = std::min(premiereFin, sv.FFinService);
            dernierDebut = std::max(dernierDebut, sv.FDebutService);
        }
    const bool evitable = !(dernierDebut < ADuree && ppj < ADuree + premiereFin);
    if (!evitable || !AReglage.JoursDemiPension[jour] || !(AJoursRessource & (1u << jour))) return false;
    if (!chevauche(x, x + ADuree, dp.FDebutDemiPension, dp.FFinDemiPension)) return false;
    for (const TypeServiceDemiPension& sv : dp.FServices) {
        if (!sv.FServiceActif) continue;
        bool pris = chevauche(x, x + ADuree, sv.FDebutService, sv.FFinService);
        for (const TypeCousinModele& c : ACousins)
            pris = pris || (c.Semaines.Contient(AW) && c.Jour(ppj) == jour &&
                            chevauche(c.PlaceDuJour(ppj), c.PlaceDuJour(ppj) + c.Duree, sv.FDebutService,
                                      sv.FFinService));
        if (!pris) return false;
    }
    return true;
}

// Two days apart: a cousin of the other subject AAutre lies on the course's day (where the
// course does not overlap it) or the day before or after; on a grid of the whole week, the last
// day is before the first.
inline bool DeuxJoursModele(const TypeReglageModele& AReglage, const std::vector<TypeCousinModele>& ACousins,
                            uint32_t AAutre, uint32_t AS, uint32_t ADuree, uint32_t AW) {
    const uint32_t ppj = AReglage.PlacesParJour, jour = AS / ppj;
    for (const TypeCousinModele& c : ACousins) {
        if (c.Matiere != AAutre || !c.Semaines.Contient(AW)) continue;
        const uint32_t j = c.Jour(ppj), ecart = jour > j ? jour - j : j - jour;
        if (ecart == 1 || (AReglage.Jours == 7 && ecart == 6)) return true;
        if (ecart == 0 && !modeles_familles_detail::Chevauche(AS, ADuree, c)) return true;
    }
    return false;
}
