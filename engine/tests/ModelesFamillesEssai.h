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
#include <map>
#include <utility>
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

// With lunch management the morning ends and the afternoon starts where the resource eats,
// somewhere within the lunch range: a place before the range is surely in the morning, one from
// its end surely in the afternoon. The half-day rules read with these narrower halves (the
// settings this answers) find no fault in a timetable that keeps them, whatever the services.
inline TypeReglageModele DemiJourneesSuresModele(const TypeReglageModele& AReglage) {
    TypeReglageModele r = AReglage;
    r.DemiPension.FFinDemiPension = AReglage.DemiPension.FDebutDemiPension;
    r.DemiPension.FDebutDemiPension = AReglage.DemiPension.FFinDemiPension;
    return r;
}

// A resource's most places per morning, afternoon and day (0: no limit); each limit is raised by
// one place unless strict.
struct TypeLimitesHeuresModele {
    uint32_t Matin = 0, Soir = 0, Journee = 0;
    bool Strict = false;
};

// In some half-day the course touches, or over its day, its places and those of the day's cousins
// pass the limit.
inline bool DepasseLimitesHeuresModele(const TypeReglageModele& AReglage,
                                       const TypeLimitesHeuresModele& ALimites,
                                       const std::vector<TypeCousinModele>& ACousins, uint32_t AS,
                                       uint32_t ADuree, uint32_t AW) {
    const uint32_t ppj = AReglage.PlacesParJour, jour = AS / ppj, x = AS % ppj;
    const uint32_t marge = ALimites.Strict ? 0 : 1;
    uint32_t cm = PlacesMatinModele(AReglage, x, ADuree), cs = PlacesSoirModele(AReglage, x, ADuree),
             cj = ADuree;
    for (const TypeCousinModele& c : ACousins) {
        if (!c.Semaines.Contient(AW) || c.Jour(ppj) != jour ||
            modeles_familles_detail::Chevauche(AS, ADuree, c))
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
inline bool MatiereIncompatibleModele(const TypeReglageModele& AReglage,
                                      const std::vector<TypeCousinModele>& ACousins,
                                      uint32_t AMatiereIncompatible, bool ADemiJournee, bool AJournee,
                                      uint32_t AS, uint32_t ADuree, uint32_t AW) {
    const uint32_t ppj = AReglage.PlacesParJour, x = AS % ppj;
    for (const TypeCousinModele& c : ACousins) {
        if (c.Matiere != AMatiereIncompatible || !c.Semaines.Contient(AW) || c.Jour(ppj) != AS / ppj ||
            modeles_familles_detail::Chevauche(AS, ADuree, c))
            continue;
        if (AJournee) return true;
        if (!ADemiJournee) continue;
        const uint32_t y = c.PlaceDuJour(ppj);
        if (PlacesMatinModele(AReglage, x, ADuree) > 0 && PlacesMatinModele(AReglage, y, c.Duree) > 0)
            return true;
        if (PlacesSoirModele(AReglage, x, ADuree) > 0 && PlacesSoirModele(AReglage, y, c.Duree) > 0)
            return true;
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

// The free days and half-days a resource's courses leave in week AW, against its guarantee: the
// free days are counted fewest working half-days first (ignored days never count as free days),
// then the free half-days of the days not counted as free days. Answers what is missing: days,
// half-days (0 or less: none).
inline std::pair<int32_t, int32_t> ManqueGarantieModele(const TypeReglageModele& AReglage,
                                                       const TypePlagesGarantiesModele& AG,
                                                       const TypeOccupationsModele& AOccupations,
                                                       uint32_t AW) {
    const TypeDemiJoursLibres& libres = AG.Libres;
    auto travaille = [&](uint32_t y) { return int32_t(!libres[Matin][y]) + int32_t(!libres[ApresMidi][y]); };
    std::vector<uint32_t> libresJours;
    for (uint32_t y = 0; y < AReglage.Jours; ++y)
        if (!AG.Ignores.Contains(TypeJourSemaine(y)) && !AOccupations[y][AW].Jour) libresJours.push_back(y);
    std::stable_sort(libresJours.begin(), libresJours.end(),
                     [&](uint32_t A, uint32_t B) { return travaille(A) < travaille(B); });
    std::vector<bool> libreCompte(7, false);
    int32_t jours = int32_t(AG.Jours);
    for (uint32_t y : libresJours)
        if (jours > 0) {
            libreCompte[y] = true;
            --jours;
        }
    int32_t demis = int32_t(AG.DemiJours);
    for (uint32_t y = 0; y < AReglage.Jours; ++y) {
        if (libreCompte[y]) continue;
        demis -= !libres[Matin][y] && !AOccupations[y][AW].Matin;
        demis -= !libres[ApresMidi][y] && !AOccupations[y][AW].Soir;
    }
    return {jours, demis};
}

// The guarantee holds in week AW: no free day nor half-day missing.
inline bool GarantieTenueModele(const TypeReglageModele& AReglage, const TypePlagesGarantiesModele& AG,
                                const TypeOccupationsModele& AOccupations, uint32_t AW) {
    const auto [jours, demis] = ManqueGarantieModele(AReglage, AG, AOccupations, AW);
    return jours <= 0 && demis <= 0;
}

// A course at (day i, place p) makes the resource busy where it was free — a day that was free,
// or a free half-day — and leaves the guarantee unmet: taking a free day, when days or half-days
// are missing afterwards (the day counted free moves to a day of more working half-days, whose
// halves no longer count); taking only a free half-day, when half-days are missing afterwards
// (the days are not its business: the day was busy already). AOccupations: those of the
// resource's other courses.
inline bool PrendPlageGarantieModele(const TypeReglageModele& AReglage, const TypePlagesGarantiesModele& AG,
                                     const TypeOccupationsModele& AOccupations, uint32_t AS, uint32_t ADuree,
                                     uint32_t AW) {
    if (AG.Jours + AG.DemiJours == 0) return false;
    const TypeDemiPension& dp = AReglage.DemiPension;
    const uint32_t i = AS / AReglage.PlacesParJour, x = AS % AReglage.PlacesParJour;
    const TypeOccupationJourModele avant = AOccupations[i][AW];
    const bool prendJour = !avant.Jour && !AG.Ignores.Contains(TypeJourSemaine(i));
    const bool prendMatin = !avant.Matin && !AG.Libres[Matin][i] && x < dp.FDebutDemiPension;
    const bool prendSoir = !avant.Soir && !AG.Libres[ApresMidi][i] && x + ADuree > dp.FFinDemiPension;
    if (!prendJour && !prendMatin && !prendSoir) return false;
    TypeOccupationsModele apres = AOccupations;
    TypeOccupationJourModele& o = apres[i][AW];
    o.Jour = true;
    o.Matin = o.Matin || x < dp.FDebutDemiPension;
    o.Soir = o.Soir || x + ADuree > dp.FFinDemiPension;
    const auto [jours, demis] = ManqueGarantieModele(AReglage, AG, apres, AW);
    return prendJour ? jours > 0 || demis > 0 : demis > 0;
}

// A course of a resource eating on the days of AJoursRessource (a bit per weekday) overlaps the
// lunch range of a lunch day of both the grid and the resource and, with the day's cousins in
// the week, leaves no active service free; never for a course that overlaps every service
// wherever it goes. The cousins it overlaps count like the others.
inline bool PrendDernierServiceModele(const TypeReglageModele& AReglage, uint32_t AJoursRessource,
                                      const std::vector<TypeCousinModele>& ACousins, uint32_t AS,
                                      uint32_t ADuree, uint32_t AW) {
    const TypeDemiPension& dp = AReglage.DemiPension;
    const uint32_t ppj = AReglage.PlacesParJour, jour = AS / ppj, x = AS % ppj;
    auto chevauche = [](uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
        return a < d && c < b;
    }; // [a,b) [c,d)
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

// The site settings a model reads: pause mode and the active pauses' positions in the day, the
// most site changes a day, the travel in places from one site to another (no entry: no row).
struct TypeSitesModele {
    bool Pauses = false;
    std::vector<uint32_t> Positions;
    uint32_t Maximum = 0;
    std::map<std::pair<uint32_t, uint32_t>, uint32_t> Trajets;
};

// A course on site ASite meeting a cousin of its day on another site needs the travel time
// between them (no travel row: not that day at all on that side of the cousin) and, in pause
// mode, a pause between them; and it may not make the day's site changes exceed the maximum
// where it adds some. The cousins of a day are taken in their order in the day.
inline bool SiteInterditModele(const TypeReglageModele& AReglage, const TypeSitesModele& ASites,
                               const std::vector<TypeCousinModele>& ACousins, uint32_t ASite, uint32_t AS,
                               uint32_t ADuree, uint32_t AW) {
    const uint32_t parJour = AReglage.PlacesParJour, jour = AS / parJour, x = AS % parJour;
    auto touche = [&](uint32_t ADe, uint32_t AA) { return ADe <= AA && x <= AA && x + ADuree - 1 >= ADe; };
    std::vector<const TypeCousinModele*> journee;
    for (const TypeCousinModele& c : ACousins)
        if (c.Jour(parJour) == jour && c.Semaines.Contient(AW)) journee.push_back(&c);
    std::stable_sort(
        journee.begin(), journee.end(),
        [](const TypeCousinModele* A, const TypeCousinModele* B) { return A->Place < B->Place; });
    for (const TypeCousinModele* c : journee) {
        if (c->Site == ASite) continue;
        const uint32_t debut = c->PlaceDuJour(parJour), fin = debut + c->Duree - 1;
        // Travel from the cousin to the course after it, and from the course to it.
        if (fin < parJour - 1) {
            auto t = ASites.Trajets.find({c->Site, ASite});
            if (t == ASites.Trajets.end()
                    ? touche(fin + 1, parJour - 1)
                    : t->second > 0 && touche(fin + 1, std::min(parJour - 1, fin + t->second)))
                return true;
        }
        if (debut > 0) {
            auto t = ASites.Trajets.find({ASite, c->Site});
            if (t == ASites.Trajets.end()
                    ? touche(0, debut - 1)
                    : t->second > 0 && touche(debut > t->second ? debut - t->second : 0, debut - 1))
                return true;
        }
        if (ASites.Pauses) {
            uint32_t avant = 0, apres = parJour;
            for (uint32_t q : ASites.Positions) {
                if (q <= debut) avant = std::max(avant, q);
                if (q >= debut + c->Duree) apres = std::min(apres, q);
            }
            if (avant < debut && touche(avant, debut - 1)) return true;
            if (touche(debut + c->Duree, apres - 1)) return true;
        }
    }
    if (journee.empty()) return false;
    uint32_t changements = 0;
    for (size_t i = 1; i < journee.size(); ++i) changements += journee[i - 1]->Site != journee[i]->Site;
    for (size_t i = 0; i <= journee.size(); ++i) {
        const TypeCousinModele* avant = i > 0 ? journee[i - 1] : nullptr;
        const TypeCousinModele* apres = i < journee.size() ? journee[i] : nullptr;
        const uint32_t debut = avant ? avant->PlaceDuJour(parJour) + avant->Duree : 0,
                       fin = apres ? apres->PlaceDuJour(parJour) : parJour;
        if (debut >= fin) continue;
        // The changes the course adds in the gap.
        int32_t ajout = 0;
        if (avant) ajout += avant->Site != ASite;
        if (apres) ajout += apres->Site != ASite;
        if (avant && apres) ajout -= avant->Site != apres->Site;
        if (ajout > 0 && changements + uint32_t(ajout) > ASites.Maximum && touche(debut, fin - 1))
            return true;
    }
    return false;
}

// Forbidden succession of the second subject after the first: a course of the second subject
// (AApres) starts within the sequence's length right after a cousin of the first (AAutre) in its
// day, or a course of the first ends within it right before a cousin of the second.
inline bool SuccessionInterditeModele(const TypeReglageModele& AReglage,
                                      const std::vector<TypeCousinModele>& ACousins, uint32_t AAutre,
                                      bool AApres, uint32_t AS, uint32_t ADuree, uint32_t AW) {
    const uint32_t parJour = AReglage.PlacesParJour, sequence = AReglage.PlacesParSequence;
    for (const TypeCousinModele& c : ACousins) {
        if (c.Matiere != AAutre || !c.Semaines.Contient(AW) || AS / parJour != c.Jour(parJour) ||
            modeles_familles_detail::Chevauche(AS, ADuree, c))
            continue;
        // The places of the sequence's length right after (before) the cousin, in its day.
        const uint32_t debutJour = c.Jour(parJour) * parJour, debut = c.Place - debutJour;
        const uint32_t fin = debut + c.Duree;
        const int64_t de = AApres ? int64_t(fin) : int64_t(debut) - int64_t(sequence);
        const int64_t a = AApres ? std::min<int64_t>(fin + sequence - 1, parJour - 1) : int64_t(debut) - 1;
        const int64_t ds = int64_t(AS - debutJour);
        if (std::max<int64_t>(de, 0) <= a && ds <= a && ds + ADuree - 1 >= std::max<int64_t>(de, 0))
            return true;
    }
    return false;
}

// ---------------------------------------------------------------------------------------------
// Rules of a whole week: what a resource's courses may not add up to. The placement keeps them
// course by course, so a finished timetable holds them in every week (a week whose empty state
// already breaks one is none of the placement's doing).

// The most mornings and afternoons a resource works in a week (8: no limit), and whether it works
// by half-days (no day busy both in the morning and the afternoon).
struct TypeDemiJourneesTravailleesModele {
    uint32_t Matins = 8, Soirs = 8;
    bool ParDemiJournee = false;
};

// The week's busy mornings or afternoons pass their limits, or, working by half-days, a day is
// busy in both.
inline bool DemiJourneesTravailleesDepasseesModele(const TypeReglageModele& AReglage,
                                                    const TypeDemiJourneesTravailleesModele& ALimites,
                                                    const TypeOccupationsModele& AOccupations, uint32_t AW) {
    uint32_t matins = 0, soirs = 0;
    bool pleine = false;
    for (uint32_t y = 0; y < AReglage.Jours; ++y) {
        const TypeOccupationJourModele& o = AOccupations[y][AW];
        matins += o.Matin;
        soirs += o.Soir;
        pleine = pleine || (o.Matin && o.Soir);
    }
    return matins > ALimites.Matins || soirs > ALimites.Soirs || (ALimites.ParDemiJournee && pleine);
}

// A resource's guaranteed shortened days: JoursTot days a week start no earlier than place Tot
// of the day, JoursTard days end ATard places before the day's end (a guarantee needs both of its
// numbers).
struct TypeJoursEcourtesModele {
    uint32_t JoursTot = 0, Tot = 0, JoursTard = 0, Tard = 0;
};

// In week AW the courses start early (before Tot) on more days than the guarantee leaves, or end
// late (past the day's end less Tard) on more.
inline bool JoursEcourtesDepassesModele(const TypeReglageModele& AReglage, const TypeJoursEcourtesModele& AG,
                                        const std::vector<TypeCousinModele>& ACousins, uint32_t AW) {
    const uint32_t ppj = AReglage.PlacesParJour;
    std::array<bool, 7> tot{}, tard{};
    for (const TypeCousinModele& c : ACousins) {
        if (!c.Semaines.Contient(AW)) continue;
        tot[c.Jour(ppj)] = tot[c.Jour(ppj)] || c.PlaceDuJour(ppj) < AG.Tot;
        tard[c.Jour(ppj)] = tard[c.Jour(ppj)] || c.PlaceDuJour(ppj) + c.Duree + AG.Tard > ppj;
    }
    const auto nombre = [](const std::array<bool, 7>& A) { return uint32_t(std::count(A.begin(), A.end(), true)); };
    const bool avecTot = AG.JoursTot && AG.Tot && AG.JoursTot <= AReglage.Jours;
    const bool avecTard = AG.JoursTard && AG.Tard && AG.JoursTard <= AReglage.Jours;
    return (avecTot && nombre(tot) + AG.JoursTot > AReglage.Jours) ||
           (avecTard && nombre(tard) + AG.JoursTard > AReglage.Jours);
}

// Weekly order of subject AM1 before AM2: in a week holding both, the first course of AM1 ends
// no later than the first course of AM2 starts.
inline bool OrdreHebdoRompuModele(const std::vector<TypeCousinModele>& ACousins, uint32_t AM1, uint32_t AM2,
                                  uint32_t AW) {
    const TypeCousinModele* premier[2] = {nullptr, nullptr};
    for (const TypeCousinModele& c : ACousins) {
        if (!c.Semaines.Contient(AW) || (c.Matiere != AM1 && c.Matiere != AM2)) continue;
        const TypeCousinModele*& p = premier[c.Matiere == AM1 ? 0 : 1];
        if (!p || c.Place < p->Place) p = &c;
    }
    return premier[0] && premier[1] && premier[0]->Place + premier[0]->Duree > premier[1]->Place;
}

// Imposed succession of the subjects AM1 and AM2, by half-days (ranges: each morning, then its
// afternoon) or by days (AParJours): in week AW the ranges their courses fill lie in one stretch,
// the ranges free for the establishment aside (they neither break nor end a stretch); the
// stretch may run over the week's end only when a weekly course of the pair lies there. A course
// fills the morning when it starts before the lunch range, the afternoon when it reaches its
// end, both when it keeps within the range.
inline bool SuccessionImposeeRompueModele(const TypeReglageModele& AReglage, const TypeDemiJoursLibres& ALibres,
                                          const std::vector<TypeCousinModele>& ACousins, uint32_t AM1, uint32_t AM2,
                                          bool AParJours, uint32_t AW) {
    const uint32_t ppj = AReglage.PlacesParJour, parJour = AParJours ? 1 : 2, n = AReglage.Jours * parJour;
    const uint32_t h = AReglage.DemiPension.FDebutDemiPension, k = AReglage.DemiPension.FFinDemiPension;
    auto libre = [&](uint32_t r) {
        const uint32_t j = r / parJour;
        if (AParJours) return ALibres[Matin][j] && ALibres[ApresMidi][j];
        return r % 2 == 0 ? ALibres[Matin][j] : ALibres[ApresMidi][j];
    };
    std::vector<bool> remplie(n);
    bool hebdo = false, aucune = true;
    for (const TypeCousinModele& c : ACousins) {
        if ((c.Matiere != AM1 && c.Matiere != AM2) || !c.Semaines.Contient(AW)) continue;
        aucune = false;
        hebdo = hebdo || c.Periode == SemaineAB;
        const uint32_t j = c.Jour(ppj), debut = c.PlaceDuJour(ppj), fin = debut + c.Duree - 1;
        if (AParJours) {
            remplie[j] = true;
            continue;
        }
        const bool matin = debut < h, soir = fin >= k;
        if (matin || !soir) remplie[2 * j] = true;
        if (soir || !matin) remplie[2 * j + 1] = true;
    }
    if (aucune) return false;
    // The gaps: ranges of work that no course fills. Filled ranges between two gaps make a
    // stretch; more than one stretch (counted around the week when it may wrap) breaks the rule.
    auto trou = [&](uint32_t r) { return !remplie[r] && !libre(r); };
    uint32_t debuts = 0;
    for (uint32_t r = 0; r < n; ++r) {
        if (!remplie[r]) continue;
        // A stretch starts here when the nearest range before that is not free is a gap.
        int64_t p = int64_t(r) - 1;
        while (p >= 0 && !remplie[size_t(p)] && libre(uint32_t(p))) --p;
        if (p < 0) {
            if (!hebdo) {
                ++debuts;
                continue;
            }
            // Around the week's end.
            p = int64_t(n) - 1;
            while (p > int64_t(r) && !remplie[size_t(p)] && libre(uint32_t(p))) --p;
            if (p == int64_t(r) || trou(uint32_t(p))) ++debuts;
            continue;
        }
        if (trou(uint32_t(p))) ++debuts;
    }
    // Filled all round: one stretch with no start.
    return debuts > 1;
}
