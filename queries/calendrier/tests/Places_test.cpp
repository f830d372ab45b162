// Places of the grid: the three numberings, usable dates and places, searches and times.

#include "data/settings/ParametresBrv_Libelle.h"
#include "queries/calendrier/tests/CalendrierEssai.h"

#include <random>

namespace {

class PlacesGrille : public CalendrierEssai {
protected:
    // A random grid (1 to 4 places a day, at least one working day, the afternoon from the
    // middle slot, some free half-days), a random year and holidays.
    void Hasard(std::mt19937& AAlea) {
        TypeJoursOuvres jours{};
        for (bool& j : jours) j = AAlea() % 3 != 0;
        jours[AAlea() % 7] = true;
        const uint32_t p = 1 + AAlea() % 4;
        Grille(jours, p);
        B->ParametresGrille()->SetPlaceDemiJourneeAbsence(p / 2);
        TypeDemiJoursLibres libres{};
        for (auto& demi : libres)
            for (bool& l : demi) l = AAlea() % 5 == 0;
        B->ParametresGrille()->ChargerJoursLibres(libres);
        const int32_t premiere = int32_t(EncodeDate(2025, 8, 25)) + int32_t(AAlea() % 14);
        Annee(premiere, premiere + 20 + int32_t(AAlea() % 100));
        for (int32_t d = premiere - 3; d < premiere + 130; d += 5 + int32_t(AAlea() % 20))
            Ferie(d, d + int32_t(AAlea() % 4) + 0.5);
    }
};

TEST_F(PlacesGrille, ConversionsRoundTrip) {
    std::mt19937 alea(45103);
    for (int iteration = 0; iteration < 30; ++iteration) {
        SCOPED_TRACE(iteration);
        SetUp();
        Hasard(alea);
        TRequetesPlaces* r = Places();
        const TParametresGrille& g = *B->ParametresGrille();
        const uint32_t p = g.PlacesParJour();
        for (uint32_t c = 0; c < g.PlacesParSemaine(); ++c) {
            const uint32_t w = 1 + alea() % 52;
            const int32_t n = r->PlaceAnneeDeLaPlaceCours(c, w);
            uint32_t semaine = 0, place = 0;
            bool ouvre = false;
            ASSERT_EQ(r->PlaceCoursDeLaPlaceAnnee(n, semaine, ouvre), c);
            EXPECT_TRUE(ouvre);
            EXPECT_EQ(semaine, w);
            r->SemaineEtPlaceDeLaPlaceAnnee(n, semaine, place);
            EXPECT_EQ(place, r->PlaceSemaineSurSeptJours(c));
            // The date of the place: its grid day is the working day of that rank.
            const TDateTime date = r->DateDeLaPlaceCours(c, w);
            EXPECT_EQ(double(date), double(r->DateDeLaPlace(n)));
            EXPECT_EQ(r->JourGrilleDeLaDate(date), r->JourGrilleDeLaPlaceCours(c));
            EXPECT_EQ(g.NombreJoursOuvresParmi(r->JourGrilleDeLaDate(date)), c / p);
            EXPECT_EQ(r->PremierePlaceDuJour(date) + int32_t(c % p), n);
            EXPECT_EQ(r->EstPlaceAnneeApresMidi(n), r->EstPlaceApresMidi(c));
        }
    }
}

// Each search against a walk place by place up to the year's bound.
TEST_F(PlacesGrille, SearchesMatchALinearWalk) {
    std::mt19937 alea(451031);
    for (int iteration = 0; iteration < 30; ++iteration) {
        SCOPED_TRACE(iteration);
        SetUp();
        Hasard(alea);
        TRequetesPlaces* r = Places();
        const int32_t p = int32_t(B->ParametresGrille()->PlacesParJour());
        const int32_t haut = r->PremierePlaceDuJour(B->ParametresAnnee()->DerniereDate()) + p - 1;
        for (int k = 0; k < 40; ++k) {
            const int32_t n = int32_t(alea() % uint32_t(haut + 2 * p));
            const bool demi = alea() % 2, feries = alea() % 2;
            const auto utilisable = [&](int32_t m) {
                return demi ? r->EstPlaceDisponible(m) : r->EstPlaceOuvree(m, feries);
            };
            SCOPED_TRACE(testing::Message() << n << " " << demi << feries);
            int32_t m = n + 1;
            while (m < haut && !utilisable(m)) ++m;
            const int32_t suivante = r->PlaceSuivanteOuvree(n, demi, feries);
            if (m < haut || utilisable(m))
                EXPECT_EQ(suivante, m);
            else
                EXPECT_GE(suivante, haut);

            const int32_t bas = r->PremierePlaceDuJour(B->ParametresAnnee()->PremiereDate()) +
                                (demi ? int32_t(B->ParametresGrille()->PlaceDemiJourneeAbsence()) : p - 1);
            m = n - 1;
            while (m >= bas && !utilisable(m)) --m;
            const int32_t precedente = r->PlacePrecedenteOuvree(n, demi, feries);
            if (m >= bas)
                EXPECT_EQ(precedente, m);
            else
                EXPECT_LT(precedente, bas);
        }
    }
}

TEST_F(PlacesGrille, EdgeCases) {
    TRequetesPlaces* r = Places();
    // Ten places a day, Monday to Friday: course place 23 is Wednesday slot 3.
    EXPECT_EQ(r->JourGrilleDeLaPlaceCours(23), 2u);
    EXPECT_EQ(r->PlaceSemaineSurSeptJours(23), 23u);
    bool ouvre = true;
    EXPECT_EQ(r->PlaceSemaineSurJoursOuvres(52, ouvre), 50u); // Saturday
    EXPECT_FALSE(ouvre);
    EXPECT_EQ(r->JourGrilleDeLaPlaceCours(50), 5u); // past the last working day: their number
    // Wednesday closed, Thursday open: course place 23 is Thursday slot 3.
    Grille({true, true, false, true, true, false, false});
    EXPECT_EQ(r->JourGrilleDeLaPlaceCours(23), 3u);
    EXPECT_EQ(r->PlaceSemaineSurSeptJours(23), 33u);
    EXPECT_EQ(r->PlaceSemaineSurJoursOuvres(33, ouvre), 23u);
    EXPECT_TRUE(ouvre);
    EXPECT_EQ(r->PlaceSemaineSurJoursOuvres(25, ouvre), 40u);
    EXPECT_FALSE(ouvre);
    Grille({true, true, true, true, true, false, false});

    // The year's ends: from the last usable place the search stops at or past the year's last slot.
    const TDateTime derniere = B->ParametresAnnee()->DerniereDate();
    const int32_t dernierePlace = r->PremierePlaceDuJour(derniere) + 9;
    EXPECT_GE(r->PlaceSuivanteOuvree(dernierePlace, false, true), dernierePlace);
    EXPECT_EQ(double(r->AvancerJoursDeCours(3, derniere)), double(derniere));
    EXPECT_EQ(double(r->AvancerJoursDeCours(3, derniere + 10)), double(derniere));
    EXPECT_EQ(double(r->ReculerJoursDeCours(2, B->ParametresAnnee()->PremiereDate())),
              double(B->ParametresAnnee()->PremiereDate()));
    // From Friday 5 September 2025, two usable days on: Wednesday 10 (Monday 8 is a holiday).
    Ferie(EncodeDate(2025, 9, 8), EncodeDate(2025, 9, 8) + 0.99);
    EXPECT_EQ(double(r->AvancerJoursDeCours(2, EncodeDate(2025, 9, 5))), double(EncodeDate(2025, 9, 10)));
    EXPECT_EQ(double(r->ReculerJoursDeCours(1, EncodeDate(2025, 9, 9))), double(EncodeDate(2025, 9, 5)));

    // Weeks of a course place that fall on a holiday or outside the year.
    EXPECT_TRUE(r->SemainesFerieesDeLaPlace(0, CDomaineVide).EstVide());
    EXPECT_EQ(r->SemainesFerieesDeLaPlace(0, Semaines(1, 52)), Semaines({2}) + Semaines(45, 52));
}

TEST_F(PlacesGrille, SlotsOfTimes) {
    TParametresLibelle* l = B->ParametresLibelle();
    l->ReinitialiserLibellesHoraire();
    // Slots of an hour from 8:00, a break from 12:00 to 14:00 after slot 3 (ends at 12:00).
    for (uint32_t s = 0; s < 10; ++s) {
        const int32_t h = s < 4 ? 8 + int32_t(s) : 10 + int32_t(s);
        l->SetHeureLibelleHoraire(H_Debut, s, EncodeTime(h, 0, 0, 0));
        l->SetHeureLibelleHoraire(H_Fin, s, EncodeTime(h + 1, 0, 0, 0));
    }
    TRequetesPlaces* r = Places();
    struct Cas {
        int Heure, Minute;
        int32_t Attendue;
    } cas[] = {{7, 0, 0},   {8, 0, 0},  {8, 59, 0},  {9, 0, 1},  {11, 30, 3},
               {12, 30, 3}, {14, 0, 4}, {19, 59, 9}, {20, 0, 9}, {23, 0, 9}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.Heure << ":" << c.Minute);
        EXPECT_EQ(r->PlaceDuJourDeLHeure(EncodeDate(2025, 9, 3) + EncodeTime(c.Heure, c.Minute, 30, 0)),
                  c.Attendue);
    }
    const TDateTime mercredi = EncodeDate(2025, 9, 3);
    EXPECT_EQ(r->PlaceDeLaDateHeure(mercredi + EncodeTime(9, 15, 0, 0)), 21);
    EXPECT_NEAR(double(r->DateHeurePlace(21, false)), double(mercredi + EncodeTime(9, 0, 0, 0)), 1e-9);
    EXPECT_NEAR(double(r->DateHeurePlace(23, true)), double(mercredi + EncodeTime(14, 0, 0, 0)), 1e-9);
    EXPECT_NEAR(double(r->DateHeurePlace(29, true)), double(mercredi + EncodeTime(20, 0, 0, 0)), 1e-9);
}

TEST_F(PlacesGrille, UsableDatesAndHalfDays) {
    TRequetesPlaces* r = Places();
    TypeDemiJoursLibres libres{};
    libres[ApresMidi][2] = true; // Wednesday afternoon
    B->ParametresGrille()->ChargerJoursLibres(libres);
    B->ParametresGrille()->SetPlaceDemiJourneeAbsence(5);
    Ferie(EncodeDate(2025, 11, 11), EncodeDate(2025, 11, 11) + 0.99);
    const TDateTime mercredi = EncodeDate(2025, 9, 3), ferie = EncodeDate(2025, 11, 11);
    EXPECT_TRUE(r->EstDateOuvree(true, mercredi));
    EXPECT_FALSE(r->EstDateOuvree(true, ferie));
    EXPECT_TRUE(r->EstDateOuvree(false, ferie));
    EXPECT_FALSE(r->EstDateOuvree(false, EncodeDate(2025, 9, 6)));  // Saturday
    EXPECT_FALSE(r->EstDateOuvree(false, EncodeDate(2025, 8, 29))); // before the year
    EXPECT_TRUE(r->EstDemiJourneeOuvree(Matin, true, mercredi));
    EXPECT_FALSE(r->EstDemiJourneeOuvree(ApresMidi, true, mercredi));
    const int32_t matin = r->PremierePlaceDuJour(mercredi) + 2, apresMidi = matin + 4;
    EXPECT_TRUE(r->EstPlaceDisponible(matin));
    EXPECT_TRUE(r->EstPlaceOuvreeEnDemiJourneeLibre(apresMidi));
    EXPECT_FALSE(r->EstPlaceDisponible(apresMidi));
    // Wednesday afternoon is skipped: the next available place is Thursday's first.
    EXPECT_EQ(r->PlaceDisponibleAPartirDe(apresMidi), r->PremierePlaceDuJour(mercredi + 1));
    EXPECT_EQ(r->PlaceOuvreeAPartirDe(apresMidi, true), apresMidi);
    EXPECT_EQ(r->PlaceDisponibleJusqua(apresMidi), r->PremierePlaceDuJour(mercredi) + 4);

    uint32_t w1 = 0, c1 = 0, w2 = 0, c2 = 0;
    // Saturday to the next Tuesday's slot 3: Monday slot 0 to Tuesday slot 3 of week 2.
    const int32_t samedi = r->PremierePlaceDuJour(EncodeDate(2025, 9, 6));
    EXPECT_TRUE(r->BornesOuvreesDePlaces(samedi, samedi + 33, w1, c1, w2, c2));
    EXPECT_EQ(w1, 2u);
    EXPECT_EQ(c1, 0u);
    EXPECT_EQ(w2, 2u);
    EXPECT_EQ(c2, 13u);
    // A weekend alone holds no working day.
    EXPECT_FALSE(r->BornesOuvreesDePlaces(samedi, samedi + 19, w1, c1, w2, c2));
}

} // namespace
