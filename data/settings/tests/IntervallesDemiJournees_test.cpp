#include "data/settings/IntervallesDemiJournees.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

// The nine counts in their order, in failure messages.
void PrintTo(const TypeDJEmpietees& R, std::ostream* AFlux) {
    *AFlux << R.NbPlacesMatinPlusTrous << ',' << R.NbPlacesMatin << ',' << R.NbPlacesJokerMatin << ','
           << R.NbPlacesJoker << ',' << R.NbPlacesJokerSoir << ',' << R.NbPlacesSoirPlusTrous << ',' << R.NbPlacesSoir
           << ',' << R.NbPlacesJourneePlusTrous << ',' << R.NbPlacesJournee;
}

namespace {

// Lunch from place 11 to 14 excluded; services 0, 1 and 2 take places 11, 12 and 13.
TypeDemiPension DemiPension() {
    TypeDemiPension dp;
    dp.FActivation = true;
    dp.FDebutDemiPension = 11;
    dp.FFinDemiPension = 14;
    for (uint32_t k = 0; k < 3; ++k) {
        dp.FServices[k].FDebutService = 11 + k;
        dp.FServices[k].FFinService = 12 + k;
        dp.FServices[k].FServiceActif = true;
    }
    return dp;
}

TypeDJEmpietees Comptes(uint32_t AMatinPT, uint32_t AMatin, uint32_t AJokerMatin, uint32_t AJoker,
                        uint32_t AJokerSoir, uint32_t ASoirPT, uint32_t ASoir, uint32_t AJourneePT,
                        uint32_t AJournee) {
    return {AMatinPT, AMatin, AJokerMatin, AJoker, AJokerSoir, ASoirPT, ASoir, AJourneePT, AJournee};
}

TypePlacesOccupeesCours Places(std::initializer_list<uint8_t> APlaces) {
    return TypePlacesOccupeesCours(APlaces);
}

TEST(LimitesDemiJournees, ServicesOverlappingTheCourseAreSkipped) {
    const TypeDemiPension dp = DemiPension();
    struct Cas {
        const char* Nom;
        BitSet Services;
        uint32_t Debut, Longueur;
        TypeLimitesDemiJournees Attendu;
    } cas[] = {
        {"service 1 overlaps", {0, 1}, 12, 1, {11, 12}},
        {"no course", {0, 1}, 12, 0, {11, 13}},
        {"no service", {}, 12, 1, {14, 11}},
        {"every service overlaps", {0, 1, 2}, 11, 3, {14, 11}},
        {"course before the services", {0, 1, 2}, 9, 2, {11, 14}},
        {"service 3 is not set up", {3}, 9, 2, {0, 11}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TypeLimitesDemiJournees limites{99, 99};
        CalculerLimitesDemiJournees(dp, c.Services, c.Debut, c.Longueur, limites);
        EXPECT_EQ(limites.FinMatin, c.Attendu.FinMatin);
        EXPECT_EQ(limites.DebutSoir, c.Attendu.DebutSoir);
    }
}

TEST(DJEmpietees, CountsOfTheHalfBoardCases) {
    const TypeDemiPension dp = DemiPension();
    const auto tout = [](uint32_t ALongueur) {
        TypePlacesOccupeesCours p;
        for (uint32_t k = 0; k < ALongueur; ++k) p.Include(uint8_t(k));
        return p;
    };
    struct Cas {
        const char* Nom;
        uint32_t Position, Premiere, Derniere;
        TypePlacesOccupeesCours Occupees;
        TypeLimitesDemiJournees Limites;
        bool EnBloc;
        TypeDJEmpietees Attendu;
    } cas[] = {
        // The morning joker counts from the period's start to the block's end: 1, not 2.
        {"9 to 12 in one block", 9, 0, 3, {}, {11, 13}, true, Comptes(2, 2, 1, 0, 0, 0, 0, 4, 4)},
        {"8 to 13 with a hole", 8, 0, 5, Places({0, 1, 4, 5}), {11, 13}, false, Comptes(3, 2, 0, 0, 2, 1, 1, 6, 4)},
        {"8 to 13 taken whole", 8, 0, 5, Places({0, 1, 4, 5}), {11, 13}, true, Comptes(3, 3, 2, 0, 3, 1, 1, 6, 6)},
        {"wholly in the joker zone", 11, 0, 1, tout(2), {11, 13}, false, Comptes(0, 0, 0, 2, 0, 0, 0, 2, 2)},
        // No joker zone: places 11 and 12 count for both half-days.
        {"no joker zone", 9, 0, 3, tout(4), {14, 11}, false, Comptes(4, 4, 0, 0, 0, 2, 2, 4, 4)},
        // The ends count as occupied whatever the set says; the holes between them split.
        {"ends missing from the set", 8, 0, 5, Places({2}), {11, 13}, false, Comptes(3, 2, 0, 0, 1, 1, 1, 6, 3)},
        {"full set never splits", 8, 0, 5, tout(6), {11, 13}, false, Comptes(3, 3, 2, 0, 3, 1, 1, 6, 6)},
        // Relative places and a position: the same course shifted by the first place.
        {"first relative place 2", 6, 2, 7, Places({2, 3, 6, 7}), {11, 13}, false,
         Comptes(3, 2, 0, 0, 2, 1, 1, 6, 4)},
        // Places above 255 are never occupied: only the two ends count.
        {"beyond the set", 0, 250, 260, tout(256), {300, 300}, false, Comptes(11, 7, 0, 0, 0, 0, 0, 11, 7)},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TypeDJEmpietees r = Comptes(7, 7, 7, 7, 7, 7, 7, 7, 7);
        CalculerDJEmpietees(dp, c.Position, c.Premiere, c.Derniere, c.Occupees, c.Limites, c.EnBloc, r);
        EXPECT_EQ(r, c.Attendu);
    }
}

TEST(DJEmpietees, InvertedHalfBoardPeriodGivesNoJoker) {
    TypeDemiPension dp = DemiPension();
    dp.FDebutDemiPension = 14;
    dp.FFinDemiPension = 11;
    TypeDJEmpietees r;
    // The limits an inverted period gives without services: 11 and 14, a "joker zone" between.
    CalculerDJEmpietees(dp, 9, 0, 4, Places({0, 1, 2, 3, 4}), {11, 14}, false, r);
    EXPECT_EQ(r, Comptes(2, 2, 0, 0, 0, 0, 0, 5, 5));
    CalculerDJEmpietees(dp, 12, 0, 1, Places({0, 1}), {11, 14}, true, r);
    EXPECT_EQ(r, Comptes(0, 0, 0, 0, 0, 0, 0, 2, 2));
}

TEST(DJEmpietees, LastBeforeFirstCountsNothing) {
    TypeDJEmpietees r = Comptes(1, 1, 1, 1, 1, 1, 1, 1, 1);
    CalculerDJEmpietees(DemiPension(), 0, 5, 4, Places({4, 5}), {11, 13}, false, r);
    EXPECT_EQ(r, TypeDJEmpietees());
}

// The morning, afternoon, day and extent counts place by place: a place of the extent counts
// for the morning below FinMatin and for the afternoon from DebutSoir on; an occupied place
// (the ends always are) counts again without the holes.
TEST(DJEmpietees, RunsMatchAPlaceByPlaceModel) {
    const TypeDemiPension dp = DemiPension();
    std::mt19937 aleas(1809);
    for (int essai = 0; essai < 3000; ++essai) {
        const uint32_t position = aleas() % 20;
        const uint32_t premiere = aleas() % 240;
        const uint32_t derniere = premiere + aleas() % (essai % 3 == 0 ? 40 : 12);
        TypePlacesOccupeesCours occupees;
        const uint32_t densite = aleas() % 4;
        for (uint32_t k = premiere; k <= std::min<uint32_t>(derniere, 255); ++k)
            if (aleas() % 4 < densite) occupees.Include(uint8_t(k));
        const TypeLimitesDemiJournees limites{position + uint32_t(aleas() % 30), position + uint32_t(aleas() % 30)};
        const bool enBloc = aleas() % 5 == 0;

        TypeDJEmpietees attendu;
        for (uint32_t k = premiere; k <= derniere; ++k) {
            const uint32_t place = position + k;
            const bool occupee = enBloc || k == premiere || k == derniere || (k <= 255 && occupees.Contains(uint8_t(k)));
            const bool matin = place < limites.FinMatin, soir = place >= limites.DebutSoir;
            attendu.NbPlacesMatinPlusTrous += matin;
            attendu.NbPlacesSoirPlusTrous += soir;
            ++attendu.NbPlacesJourneePlusTrous;
            attendu.NbPlacesMatin += occupee && matin;
            attendu.NbPlacesSoir += occupee && soir;
            attendu.NbPlacesJournee += occupee;
        }
        TypeDJEmpietees r;
        CalculerDJEmpietees(dp, position, premiere, derniere, occupees, limites, enBloc, r);
        SCOPED_TRACE(essai);
        EXPECT_EQ(r.NbPlacesMatinPlusTrous, attendu.NbPlacesMatinPlusTrous);
        EXPECT_EQ(r.NbPlacesMatin, attendu.NbPlacesMatin);
        EXPECT_EQ(r.NbPlacesSoirPlusTrous, attendu.NbPlacesSoirPlusTrous);
        EXPECT_EQ(r.NbPlacesSoir, attendu.NbPlacesSoir);
        EXPECT_EQ(r.NbPlacesJourneePlusTrous, attendu.NbPlacesJourneePlusTrous);
        ASSERT_EQ(r.NbPlacesJournee, attendu.NbPlacesJournee);
    }
}

} // namespace
