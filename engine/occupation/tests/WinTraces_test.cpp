// The occupation rate: exact fractions, the demand of courses by week kind and weeks, the
// simultaneity of class parts, the unavailabilities and the lunch break against the capacity.

#include "engine/occupation/WinTraces.h"

#include "engine/tests/BaseMoteurEssai.h"
#include "engine/tests/SemainesEssai.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/timetable/TableBrv_ContraintesClasse.h"
#include "tables/timetable/TableBrv_ContraintesProfesseur.h"

#include <vector>

TEST(Fractions, AreKeptNormalised) {
    struct Cas {
        int64_t N, D;
        TypeFraction Attendue;
    };
    const Cas cas[] = {
        {6, 4, {3, 2}},   {-6, 4, {-3, 2}}, {6, -4, {-3, 2}}, {-6, -4, {3, 2}}, {0, 5, {0, 1}},
        {7, 0, {7, 0}},   {0, 0, {0, 0}},   {5, 1, {5, 1}},   {-3, 9, {-1, 3}}, {1 << 20, 1 << 30, {1, 1 << 10}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.N << "/" << c.D);
        EXPECT_EQ(Fraction(c.N, c.D), c.Attendue);
    }
}

TEST(Fractions, GreatestCommonDivisorAndArithmetic) {
    EXPECT_EQ(PGCD(12, 18), 6);
    EXPECT_EQ(PGCD(18, 12), 6);
    EXPECT_EQ(PGCD(7, 0), 7);
    EXPECT_EQ(PGCD(0, 7), 7);
    EXPECT_EQ(PGCD(17, 5), 1);

    EXPECT_EQ(SommeFractions({1, 2}, {1, 3}), (TypeFraction{5, 6}));
    EXPECT_EQ(SommeFractions({1, 4}, {1, 4}), (TypeFraction{1, 2}));
    EXPECT_EQ(SommeFractions({1, 2}, {-1, 2}), (TypeFraction{0, 1}));
    EXPECT_EQ(QuotientFractions({1, 2}, {3, 4}), (TypeFraction{2, 3}));
    EXPECT_EQ(QuotientFractions({1, 2}, {-3, 4}), (TypeFraction{-2, 3}));
    // Dividing by zero leaves a zero denominator, which the rate reads as "full".
    EXPECT_EQ(QuotientFractions({1, 2}, {0, 1}).Denominateur, 0);
    EXPECT_EQ(SommeFractions({1, 0}, {1, 2}).Denominateur, 0);
}

namespace {

// Ten one-place sequences a day, Monday to Friday (50 places a week), no free half-day, no
// lunch management; the rate is asked over weeks 1 to 10, all school weeks.
class TauxOccupation : public BaseMoteurEssai {
protected:
    void SetUp() override {
        BaseMoteurEssai::SetUp();
        B->ParametresGrille()->ChargerJoursLibres(TypeDemiJoursLibres{});
        B->ParametresGrille()->ChargerDemiPension(TypeDemiPension{});
        ASSERT_EQ((D - B->RequetesDomaines()->DomaineAnneeScolaire()).NombreSemaines(), 10);
    }

    // A normal-teaching course of the resource, every week of the year unless told.
    uint32_t CoursDe(TypeGenreRessource AGenre, uint32_t ARessource, uint32_t ADuree,
                     TypeGenrePeriode APeriode = SemaineAB, const TypeDomaine& APotentiel = CDomainePlein,
                     TypeEtatCours AEtat = APoser, uint32_t APlace = 0) {
        const uint32_t c = UnCours(CoursSimple, 0, APlace, ADuree);
        ModifierCours(c, [&](TypeCours& x) {
            x.Periode = APeriode;
            x.DomainePotentiel = x.DomaineCours = APotentiel;
            x.Etat = AEtat;
        });
        Lien(c, AGenre, ARessource);
        return c;
    }
    int32_t Taux(TypeGenreRessource AGenre, uint32_t ANumero, uint8_t AOptions = 0) {
        return TauxOccupationRessource(AGenre, ANumero, AOptions, D);
    }
    // Lunch break at places 4 and 5 of Monday to Friday, one service over it.
    void DemiPensionActive() {
        TypeDemiPension dp;
        dp.FActivation = true;
        dp.FDebutDemiPension = 4;
        dp.FFinDemiPension = 6;
        dp.FServices[0].FServiceActif = true;
        dp.FServices[0].FDebutService = 4;
        dp.FServices[0].FFinService = 6;
        B->ParametresGrille()->ChargerDemiPension(dp);
        B->ParametresGrille()->ChargerJoursConcernesDemiPension({true, true, true, true, true, false, false});
    }
    static TypeJoursSemaine JoursSemaine() {
        TypeJoursSemaine j;
        for (uint32_t r = 0; r < 5; ++r) j.Include(TypeJourSemaine(r));
        return j;
    }
    // A teacher, or a class, who takes his lunch on the days given (every day of the week).
    uint32_t ProfDemiPension(const TypeJoursSemaine& AJours = JoursSemaine()) {
        TypeContraintesProfesseur c{};
        c.JoursConcernesDemiPension = AJours;
        const uint32_t n = Inserer(B->XiContraintesProfesseur(), c);
        const uint32_t p = Prof();
        TypeProfesseur x;
        B->XiProfesseur()->LireArticle(p, x);
        x.NumeroContraintes = n;
        B->XiProfesseur()->ModifierArticleSansControle(p, x);
        return p;
    }
    uint32_t ClasseDemiPension() {
        TypeContraintesClasse c{};
        c.JoursConcernesDemiPension = JoursSemaine();
        const uint32_t n = Inserer(B->XiContraintesClasse(), c);
        const uint32_t k = UneClasse();
        TypeClasse x;
        B->XiClasse()->LireArticle(k, x);
        x.NumeroContraintes = n;
        B->XiClasse()->ModifierArticleSansControle(k, x);
        return k;
    }

    const TypeDomaine D = Semaines(1, 10);
};

} // namespace

TEST_F(TauxOccupation, NothingToTeachIsZero) {
    EXPECT_EQ(Taux(Professeur, Prof()), 0);
    EXPECT_EQ(Taux(Salle, UneSalle()), 0);
    EXPECT_EQ(Taux(Professeur, 999), 0) << "a missing resource";
}

TEST_F(TauxOccupation, DemandCountsTheWeeksOfACourseByItsWeekKind) {
    struct Cas {
        const char* Nom;
        TypeGenrePeriode Periode;
        TypeDomaine Potentiel;
        int32_t Taux;
    };
    // 10 places over 50 a week: 20 % when taught every week.
    const Cas cas[] = {
        {"every week", SemaineAB, CDomainePlein, 20},
        {"a fortnight over the same weeks counts half", SemaineA, CDomainePlein, 10},
        {"the other fortnight", SemaineB, CDomainePlein, 10},
        {"every week of half the weeks", SemaineAB, Semaines(1, 5), 10},
        {"a single week counts twice", SemaineA, SemainesEssai({3}), 2},
        {"weeks outside the asked ones count nothing", SemaineAB, Semaines(20, 30), 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        const uint32_t p = Prof();
        CoursDe(Professeur, p, 10, c.Periode, c.Potentiel);
        EXPECT_EQ(Taux(Professeur, p), c.Taux);
    }
}

TEST_F(TauxOccupation, OnlyNormalTeachingThatIsNotAFatherMakesTheDemand) {
    const uint32_t p = Prof();
    CoursDe(Professeur, p, 10);
    const uint32_t conseil = CoursDe(Professeur, p, 10);
    ModifierCours(conseil, [](TypeCours& c) { c.StatutCours = ConseilDeClasse; });
    const uint32_t pere = UnCours(CoursPere, 0, 0, 5);
    Lien(pere, Professeur, p);
    // Two links of the teacher to one course make one course.
    const uint32_t double_ = CoursDe(Professeur, p, 5);
    Lien(double_, Professeur, p, Semaines(1, 3));
    EXPECT_EQ(Taux(Professeur, p), 30);
}

TEST_F(TauxOccupation, PlacedOnlyLeavesOtherCoursesOut) {
    const uint32_t p = Prof();
    CoursDe(Professeur, p, 10, SemaineAB, CDomainePlein, Pose);
    CoursDe(Professeur, p, 5, SemaineAB, CDomainePlein, Impose);
    CoursDe(Professeur, p, 10, SemaineAB, CDomainePlein, APoser);
    CoursDe(Professeur, p, 10, SemaineAB, CDomainePlein, EnEchec);
    EXPECT_EQ(Taux(Professeur, p), 70);
    EXPECT_EQ(Taux(Professeur, p, OptionTauxCoursPlacesSeulement), 30);
}

TEST_F(TauxOccupation, PartsOfAClassCountByHowManyCanBeTaughtAtOnce) {
    struct Cas {
        const char* Nom;
        bool Liees;
        int32_t Taux;
    };
    // The class teaches 10 places itself, each part 10: unlinked parts run side by side and
    // count for half each; linked parts share pupils and count whole.
    const Cas cas[] = {{"unlinked parts", false, 40}, {"linked parts", true, 60}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        const uint32_t k = UneClasse(), a = Partie(k), b = Partie(k);
        if (c.Liees) {
            LierParties(a, b);
            LierParties(b, a);
        }
        CoursDe(Classe, k, 10);
        CoursDe(PartieDivision, a, 10);
        CoursDe(PartieDivision, b, 10);
        EXPECT_EQ(Taux(Classe, k), c.Taux);
        EXPECT_EQ(Taux(PartieDivision, a), 20) << "a part alone counts its own courses";
    }
}

TEST_F(TauxOccupation, SimultaneityOfPartsIsTheLargestUnlinkedSetFound) {
    struct Cas {
        const char* Nom;
        int32_t Parties;
        std::vector<std::pair<int, int>> Liens;
        std::vector<int32_t> Facteurs;
    };
    const Cas cas[] = {
        {"three unlinked", 3, {}, {3, 3, 3}},
        {"two linked, one apart", 3, {{0, 1}}, {2, 2, 2}},
        {"all linked", 3, {{0, 1}, {0, 2}, {1, 2}}, {1, 1, 1}},
        // 0-1, 1-2, 2-3: for part 0, parts 2 and 3 are linked, one goes.
        {"a chain", 4, {{0, 1}, {1, 2}, {2, 3}}, {2, 2, 2, 2}},
        // Two partitions of two whose parts all share pupils across: two at once.
        {"two crossed partitions", 4, {{0, 2}, {0, 3}, {1, 2}, {1, 3}}, {2, 2, 2, 2}},
        {"a star around part 0", 4, {{0, 1}, {0, 2}, {0, 3}}, {1, 3, 3, 3}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        const uint32_t k = UneClasse();
        std::vector<uint32_t> parties;
        for (int32_t i = 0; i < c.Parties; ++i) parties.push_back(Partie(k));
        for (const auto& [x, y] : c.Liens) {
            LierParties(parties[x], parties[y]);
            LierParties(parties[y], parties[x]);
        }
        std::vector<TypeFacteurPartie> facteurs;
        NombrePartiesSimultanees(B, k, facteurs);
        std::vector<TypeFacteurPartie> attendus;
        for (int32_t i = 0; i < c.Parties; ++i) attendus.push_back({parties[i], c.Facteurs[i]});
        EXPECT_EQ(facteurs, attendus);
    }
    std::vector<TypeFacteurPartie> aucun{{1, 1}};
    NombrePartiesSimultanees(B, UneClasse(), aucun);
    EXPECT_TRUE(aucun.empty());
}

TEST_F(TauxOccupation, UnavailablePlacesLowerTheCapacity) {
    struct Cas {
        const char* Nom;
        TypeGenreDisponibilite Genre;
        uint8_t Options;
        int32_t Taux;
    };
    // 10 places to teach; 25 of the 50 places unavailable every week.
    const Cas cas[] = {
        {"hard", GD_IndisponibiliteDure, 0, 40},
        {"hard, soft ones left out", GD_IndisponibiliteDure, OptionTauxSansIndispoSouples, 40},
        {"soft", GD_IndisponibiliteSouple, 0, 40},
        {"soft ones left out", GD_IndisponibiliteSouple, OptionTauxSansIndispoSouples, 20},
        {"a wish is not unavailable", GD_Voeu, 0, 20},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        const uint32_t p = Prof();
        CoursDe(Professeur, p, 10);
        Dispo(GA_Professeur, p, c.Genre, 25, 49);
        EXPECT_EQ(Taux(Professeur, p, c.Options), c.Taux);
    }
}

TEST_F(TauxOccupation, UnavailabilityCountsOnlyItsWeeksAndTwiceIsOnce) {
    const uint32_t p = Prof();
    CoursDe(Professeur, p, 10);
    // Half of the places in half of the weeks: capacity 50 - 12.5 = 37.5.
    Dispo(GA_Professeur, p, GD_IndisponibiliteDure, 25, 49, Semaines(1, 5));
    Dispo(GA_Professeur, p, GD_IndisponibiliteDure, 25, 49, Semaines(3, 5)); // the same again
    Dispo(GA_Professeur, p, GD_IndisponibiliteDure, 0, 49, Semaines(30, 40)); // outside the weeks
    EXPECT_EQ(Taux(Professeur, p), 10000 / 375);
}

TEST_F(TauxOccupation, NoCapacityIsFull) {
    const uint32_t p = Prof(), q = Prof();
    CoursDe(Professeur, p, 10);
    Dispo(GA_Professeur, p, GD_IndisponibiliteDure, 0, 49);
    Dispo(GA_Professeur, q, GD_IndisponibiliteDure, 0, 49);
    EXPECT_EQ(Taux(Professeur, p), TauxOccupationPlein);
    EXPECT_EQ(Taux(Professeur, q), TauxOccupationPlein) << "nothing to teach and no place either";
    EXPECT_EQ(TauxOccupationRessource(Professeur, p, 0, Semaines(48, 52)), TauxOccupationPlein)
        << "no school week";
}

TEST_F(TauxOccupation, FreeHalfDaysOfTheGridOfferNoPlace) {
    TypeDemiJoursLibres libres{};
    libres[ApresMidi][2] = true;                  // Wednesday afternoon: places 6 to 9
    libres[Matin][4] = libres[ApresMidi][4] = true; // Friday: the whole day
    B->ParametresGrille()->ChargerJoursLibres(libres);
    TypeDemiPension dp;
    dp.FDebutDemiPension = 4;
    dp.FFinDemiPension = 6;
    B->ParametresGrille()->ChargerDemiPension(dp);
    const uint32_t p = Prof();
    CoursDe(Professeur, p, 9);
    EXPECT_EQ(Taux(Professeur, p), 25) << "9 over 50 - 4 - 10";
    // An unavailability on a free half-day is not taken off twice.
    Dispo(GA_Professeur, p, GD_IndisponibiliteDure, 40, 49);
    EXPECT_EQ(Taux(Professeur, p), 25);
}

TEST_F(TauxOccupation, ARoomOfSeveralOccurrencesOffersEachOfThem) {
    const uint32_t s = UneSalle(2), membre = UneSalle();
    SalleDansGroupe(s, membre);
    CoursDe(Salle, s, 10);
    CoursDe(Salle, membre, 10);
    EXPECT_EQ(Taux(Salle, s), 20) << "its own course and its room's over twice 50";
    EXPECT_EQ(Taux(Salle, membre), 20);
}

TEST_F(TauxOccupation, ALunchDayKeepsTheShortestServiceFree) {
    DemiPensionActive();
    const uint32_t p = ProfDemiPension(), sansMidi = ProfDemiPension(TypeJoursSemaine{});
    CoursDe(Professeur, p, 10);
    CoursDe(Professeur, sansMidi, 10);
    EXPECT_EQ(Taux(Professeur, p), 25) << "10 over 50 - 5 x 2";
    EXPECT_EQ(Taux(Professeur, sansMidi), 20) << "no lunch day of his own";

    // An unavailable lunch place already keeps one place of the service free; the place
    // after the lunch break does not.
    const uint32_t q = ProfDemiPension(), r = ProfDemiPension();
    CoursDe(Professeur, q, 39);
    CoursDe(Professeur, r, 39);
    Dispo(GA_Professeur, q, GD_IndisponibiliteDure, 5, 5);
    Dispo(GA_Professeur, r, GD_IndisponibiliteDure, 6, 6);
    EXPECT_EQ(Taux(Professeur, q), 97) << "39 over 50 - 1 - 9";
    EXPECT_EQ(Taux(Professeur, r), 100) << "39 over 50 - 1 - 10";
}

TEST_F(TauxOccupation, LunchDaysOfAResource) {
    DemiPensionActive();
    TypeDemiJoursLibres libres{};
    libres[Matin][2] = libres[ApresMidi][2] = true;
    libres[ApresMidi][3] = true;
    B->ParametresGrille()->ChargerJoursLibres(libres);
    B->ParametresGrille()->ChargerJoursConcernesDemiPension({true, false, true, true, true, false, false});
    const uint32_t p = ProfDemiPension(), k = ClasseDemiPension(), partie = Partie(k);
    struct Cas {
        const char* Nom;
        uint32_t Jour;
        TypeGenreRessource Genre;
        uint32_t Numero;
        bool Attendu;
    };
    const Cas cas[] = {
        {"teacher", 0, Professeur, p, true},
        {"class", 0, Classe, k, true},
        {"part through its class", 0, PartieDivision, partie, true},
        {"the grid manages no lunch that day", 1, Professeur, p, false},
        {"a free day", 2, Professeur, p, false},
        {"a free afternoon only", 3, Professeur, p, true},
        {"a room never", 0, Salle, UneSalle(), false},
        {"a teacher without lunch days", 0, Professeur, ProfDemiPension(TypeJoursSemaine{}), false},
        {"beyond the week", 7, Professeur, p, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        EXPECT_EQ(JourDemiPensionDeRessource(B, c.Jour, c.Genre, c.Numero), c.Attendu);
    }
}

TEST_F(TauxOccupation, PlacedCoursesOverLunchAndOnUnavailablePlacesGiveCapacityBack) {
    DemiPensionActive();
    const uint32_t p = ProfDemiPension();
    // Monday 3 to 6 covers the lunch service; Tuesday 12 to 13 sits on an unavailable place.
    CoursDe(Professeur, p, 4, SemaineAB, CDomainePlein, Pose, 3);
    CoursDe(Professeur, p, 2, SemaineAB, CDomainePlein, Pose, 12);
    CoursDe(Professeur, p, 4, SemaineAB, CDomainePlein, APoser, 3);
    Dispo(GA_Professeur, p, GD_IndisponibiliteDure, 13, 14);
    // Without option 4: 10 over 50 - 2 - 9 (the unavailable place 14 is in Tuesday's lunch).
    EXPECT_EQ(Taux(Professeur, p), 10000 / 390);
    // With it: the lunch course gives back one service (2 places, once) and the course on the
    // unavailable place gives back that place in each week: 10 over (390 + 2 + 10) / 10.
    EXPECT_EQ(Taux(Professeur, p, OptionTauxAvecCoursPlaces), 10000 / 402);
}

TEST_F(TauxOccupation, AClassCountsItsOwnAndItsPartsLunchCoursesEachOnce) {
    DemiPensionActive();
    const uint32_t k = ClasseDemiPension(), a = Partie(k), b = Partie(k);
    LierParties(a, b);
    LierParties(b, a);
    const uint32_t classe = CoursDe(Classe, k, 4, SemaineAB, CDomainePlein, Pose, 3);
    Lien(classe, PartieDivision, a); // the class's course is also the part's: counted once
    CoursDe(PartieDivision, a, 4, SemaineAB, CDomainePlein, Pose, 13);
    CoursDe(PartieDivision, b, 4, SemaineAB, CDomainePlein, Pose, 23);
    CoursDe(Classe, k, 37);
    // Demand: 41 (class) + 8 (a) + 4 (b) = 53 a week. Capacity: 500 - 100 + 3 courses x 2; with
    // the last part's count only (1) or the shared course twice (4) the rate would be 131 or 129.
    EXPECT_EQ(Taux(Classe, k, OptionTauxAvecCoursPlaces), 53000 / 406);
}
