// The guaranteed shortened days through the ordinary set, on the fixture's week of five days of
// ten places: days that must start late or end early, the days the cousins already spend, the
// deltas the relaxed grid reads.

#include "engine/constraints/ContraintesJoursEcourtes.h"

#include "engine/tests/FamillesContraintesEssai.h"

#include <gtest/gtest.h>

namespace {

using ListePlaces = std::vector<uint32_t>;

class JoursEcourtes : public FamillesContraintesEssai {
protected:
    // A teacher or a class with the guarantees: days starting late after ATot places, days
    // ending early ATard places before the end.
    uint32_t Ressource(TypeGenreRessource AGenre, uint32_t AJoursTot, uint32_t ATot, uint32_t AJoursTard,
                       uint32_t ATard) {
        auto regler = [&](auto& c) {
            c.JoursEcourtesAuPlusTotGarantis = AJoursTot;
            c.NombreHeuresEcourteesAuPlusTot = ATot;
            c.JoursEcourtesAuPlusTardGarantis = AJoursTard;
            c.NombreHeuresEcourteesAuPlusTard = ATard;
        };
        return AGenre == Professeur ? ProfContraint(regler) : ClasseContrainte(regler);
    }
    const TContrainteJoursEcourtesGarantis& Contrainte() const {
        return *G_JeuDeContraintesCours->GetContrainte<TContrainteJoursEcourtesGarantis>();
    }
    // Per day 0-4, the start places forbidden in week 1.
    std::vector<ListePlaces> ParJour() const {
        std::vector<ListePlaces> jours;
        for (uint32_t j = 0; j < 5; ++j) jours.push_back(InterditesAvec(DiagJoursEcourtesGarantis, j));
        return jours;
    }
};

TEST_F(JoursEcourtes, TheDaysStillFreeKeepTheirGuaranteedPlacesOnceNoDayIsToSpare) {
    struct Cas {
        const char* Nom;
        TypeGenreRessource Genre;
        uint32_t JoursTot, Tot, JoursTard, Tard;
        std::vector<uint32_t> PlacesCousins; // one-place cousins
        std::vector<ListePlaces> Attendu;
        int8_t DeltaTot, DeltaTard;
    };
    const Cas cas[] = {
        // Two late starts over five days, three days already start early: the other two must not.
        {"teacher, late starts", Professeur, 2, 2, 0, 0, {0, 11, 20}, {{}, {}, {}, {30, 31}, {40, 41}}, 1, 0},
        {"class, late starts", Classe, 2, 2, 0, 0, {0, 11, 20}, {{}, {}, {}, {30, 31}, {40, 41}}, 1, 0},
        // Four early days already (T = 1): the last day's early starts are one day more beyond.
        {"guarantee already broken", Professeur, 2, 2, 0, 0, {0, 10, 20, 30}, {{}, {}, {}, {}, {40, 41}}, 2, 0},
        // Every day guaranteed: the course may not take the first one even without cousins.
        {"every day guaranteed", Professeur, 5, 2, 0, 0, {}, {{0, 1}, {10, 11}, {20, 21}, {30, 31}, {40, 41}}, 1, 0},
        // Still a day to spare.
        {"a day to spare", Professeur, 2, 2, 0, 0, {0, 11}, {{}, {}, {}, {}, {}}, 0, 0},
        {"cousins between the limits", Professeur, 2, 2, 2, 2, {4, 14, 24, 34}, {{}, {}, {}, {}, {}}, 0, 0},
        // Early ends only: nothing ever starts too early.
        {"early ends", Professeur, 0, 0, 2, 2, {9, 18, 28}, {{}, {}, {}, {38, 39}, {48, 49}}, 0, 1},
        {"early ends counted without the hours", Professeur, 2, 0, 2, 2, {0, 9, 18, 28}, {{}, {}, {}, {38, 39}, {48, 49}}, 0, 1},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TearDown();
        SetUp();
        const uint32_t r = Ressource(c.Genre, c.JoursTot, c.Tot, c.JoursTard, c.Tard);
        for (uint32_t p : c.PlacesCousins) CoursPose(p, 1, {{c.Genre, r}});
        Evaluer(CoursAPlacer(1, {{c.Genre, r}}), meEvaluerCoursPlacesPossibles, false, {}, SemainesEssai({1}));
        EXPECT_EQ(ParJour(), c.Attendu);
        const auto& delta = Contrainte().Violable().DeltaSeuilViolation.FJEG;
        bool interdit = false;
        for (const ListePlaces& j : c.Attendu) interdit = interdit || !j.empty();
        if (!interdit) continue;
        EXPECT_EQ(delta.FNbJoursHorsGarantieAuPlusTot, c.DeltaTot);
        EXPECT_EQ(delta.FNbJoursHorsGarantieAuPlusTard, c.DeltaTard);
    }
}

TEST_F(JoursEcourtes, AGuaranteeCountsOnlyWithBothItsNumbers) {
    struct Cas {
        uint32_t JoursTot, Tot, JoursTard, Tard;
        bool Applicable;
        uint32_t LimiteTot, LimiteTard;
    };
    const Cas cas[] = {
        {2, 3, 0, 0, true, 3, 10},
        {0, 0, 1, 4, true, 0, 6},
        {2, 0, 0, 4, false, 0, 10},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.LimiteTard);
        TearDown();
        SetUp();
        const uint32_t p = Ressource(Professeur, c.JoursTot, c.Tot, c.JoursTard, c.Tard);
        // A cousin at every early and late place, so that an applicable constraint has work.
        for (uint32_t j = 0; j < 5; ++j) CoursPose(j * 10, 1, {{Professeur, p}});
        Evaluer(CoursAPlacer(1, {{Professeur, p}}));
        EXPECT_EQ(Contrainte().Applicable(CDomainePlein), c.Applicable);
        if (!c.Applicable) continue;
        EXPECT_EQ(Contrainte().PlaceDansJourLimiteAuPlusTot(), c.LimiteTot);
        EXPECT_EQ(Contrainte().PlaceDansJourLimiteAuPlusTard(), c.LimiteTard);
    }
}

// ---------------------------------------------------------------------------------------------
// The model: in a week, a day starts early when a cousin starts before the early limit, ends late
// when one reaches the late limit. J late starts guaranteed leave at most days - J early days;
// once the cousins have made that many, no other day may start early: the course may not start
// before the limit there. Likewise for the early ends.

class JoursEcourtesModele : public FamillesContraintesEssai {};

TEST_F(JoursEcourtesModele, TheForbiddenStartsAreThoseThatWouldSpendAGuaranteedDay) {
    int32_t interdites = 0;
    for (uint32_t graine = 1; graine <= 24; ++graine) {
        SCOPED_TRACE(graine);
        std::mt19937 alea(graine);
        ReglerGrilleAleatoire(alea);
        SCOPED_TRACE(TexteReglage());
        const uint32_t jours = Info.JoursParSemaine, parJour = Info.PlacesParJour;
        // Each guarantee now and then, over 1 to all days, for 1 to 3 places.
        const bool avecTot = graine % 3 != 1, avecTard = graine % 3 != 2;
        const uint32_t joursTot = avecTot ? 1 + uint32_t(alea()) % jours : 0;
        const uint32_t tot = avecTot ? 1 + uint32_t(alea()) % 3 : 0;
        const uint32_t joursTard = avecTard ? 1 + uint32_t(alea()) % jours : 0;
        const uint32_t tard = avecTard ? 1 + uint32_t(alea()) % 3 : 0;
        auto regler = [&](auto& c) {
            c.JoursEcourtesAuPlusTotGarantis = joursTot;
            c.NombreHeuresEcourteesAuPlusTot = tot;
            c.JoursEcourtesAuPlusTardGarantis = joursTard;
            c.NombreHeuresEcourteesAuPlusTard = tard;
        };
        const bool classe = graine % 2 == 0;
        const TypeGenreRessource genre = classe ? Classe : Professeur;
        const uint32_t r = classe ? UneClasse() : Prof();
        if (classe)
            ContraintesClasse(r, regler);
        else
            ContraintesProf(r, regler);
        const std::vector<TypeCousinModele> cousins = CousinsAleatoires(alea, {{genre, r}}, 4 + uint32_t(alea()) % 8);
        JeuAvec({{3, new TContrainteJoursEcourtesGarantis({DiagJoursEcourtesGarantis}, DiagJoursEcourtesGarantis,
                                                          nullptr)}});
        const uint32_t duree = 1 + graine % 3;
        const uint32_t e = CoursAEvaluer(duree, {{genre, r}});

        const TypeInterditesModele attendu = ModeleSurPlaces(duree, CSemainesModele, [&](uint32_t s, uint32_t w) {
            std::vector<bool> commenceTot(jours), finitTard(jours);
            for (const TypeCousinModele& c : cousins) {
                if (!c.Semaines.Contient(w)) continue;
                const uint32_t debut = c.PlaceDuJour(parJour);
                if (avecTot && debut < tot) commenceTot[c.Jour(parJour)] = true;
                if (avecTard && debut + c.Duree > parJour - tard) finitTard[c.Jour(parJour)] = true;
            }
            const uint32_t joursTotPris = uint32_t(std::count(commenceTot.begin(), commenceTot.end(), true));
            const uint32_t joursTardPris = uint32_t(std::count(finitTard.begin(), finitTard.end(), true));
            const uint32_t jour = s / parJour, debut = s % parJour;
            const bool sansReserveTot = avecTot && joursTotPris + joursTot >= jours;
            const bool sansReserveTard = avecTard && joursTardPris + joursTard >= jours;
            return (sansReserveTot && !commenceTot[jour] && debut < tot) ||
                   (sansReserveTard && !finitTard[jour] && debut + duree > parJour - tard);
        });
        const TypeInterditesModele obtenu = Interdites(e);
        EXPECT_TRUE(MemesInterdites(obtenu, attendu));
        interdites += int32_t(obtenu.size());
    }
    EXPECT_GT(interdites, 50);
}

} // namespace
