// The scoring of a resource's day: the day measure (stretches, gaps, the capped gap, unavailable
// places between courses, the lunch window), its conversion into criteria, the weights by
// genre, the half-sequence criterion, the kept measure, the bounds, the trace, the writing into
// the place-value grid, and a model check of the place values against straightforward code on
// random small schools.

#include "data/settings/ParametresBrv_Calculateur.h"
#include "engine/constraints/ContexteContraintesCours.h"
#include "engine/evaluation/WinEvaluation.h"
#include "engine/grid/MasqueCours.h"
#include "engine/grid/ParametresEvaluation.h"
#include "engine/grid/ValeursPlaces.h"
#include "engine/occupation/PonderationsEtCoursImpairs.h"
#include "engine/occupation/WinEvaluerRessource.h"
#include "engine/occupation/WinTauxOccupation.h"
#include "engine/occupation/WinTraces.h"
#include "engine/tests/BaseMoteurEssai.h"
#include "engine/tests/EcoleAleatoireEssai.h"
#include "engine/tests/GrilleEssai.h"
#include "engine/tests/SemainesEssai.h"
#include "engine/tests/TraceCalculEssai.h"
#include "foundation/options/WinOptions.h"
#include "queries/schema/BaseXiBrv.h"
#include "queries/visu/RequetesVisuRessource.h"

#include <array>
#include <bit>
#include <functional>
#include <map>
#include <initializer_list>
#include <random>

namespace {

using TypeStats = TypeStatistiquesSurJournee;

// A day written place by place: 'X' occupied, 'I' unavailable, '.' free; for other sets any
// character but '.' marks the place.
TypeEnsemblePlacesJour PlacesMarquees(const char* AJour, char AMarque) {
    TypeEnsemblePlacesJour s;
    for (uint32_t p = 0; AJour[p]; ++p)
        if (AJour[p] == AMarque) s.Include(uint8_t(p));
    return s;
}
TypeEnsemblePlacesJour Marquees(const char* AJour) {
    TypeEnsemblePlacesJour s;
    for (uint32_t p = 0; AJour[p]; ++p)
        if (AJour[p] != '.') s.Include(uint8_t(p));
    return s;
}

// Ten places a day, Monday to Friday; the lunch break is places 4 and 5, its first service
// place 4 alone; every weight 0 until a test sets it.
class EvaluationRessource : public BaseMoteurEssai {
protected:
    void SetUp() override {
        BaseMoteurEssai::SetUp();
        FSansTestTop = OptionsVeltrane.dev.SansTestTop;
        G_DiagnosticsInactifsCalcul = {};
        DemiPension(true, 4, 6);
        for (TypeGenreOption k : TEnumInfo<TypeGenreOption>::Valeurs) Calculateur()->SetOptionCalcul(k, 0);
        FixerBornesEvaluationRessource(0);
        InitialiserPlacesRepasParJour();
    }
    void TearDown() override {
        OptionsVeltrane.dev.SansTestTop = FSansTestTop;
        G_DiagnosticsInactifsCalcul = {};
        FixerBornesEvaluationRessource(0);
        PlacesRepasParJour = {};
        BaseMoteurEssai::TearDown();
    }
    TParametresCalculateur* Calculateur() { return B->ParametresCalculateur(); }
    void DemiPension(bool AActive, uint32_t ADebut, uint32_t AFin) {
        TypeDemiPension dp;
        dp.FActivation = AActive;
        dp.FDebutDemiPension = ADebut;
        dp.FFinDemiPension = AFin;
        dp.FServices[0].FServiceActif = true;
        dp.FServices[0].FDebutService = ADebut;
        dp.FServices[0].FFinService = ADebut + 1;
        B->ParametresGrille()->ChargerDemiPension(dp);
        B->ParametresGrille()->ChargerJoursConcernesDemiPension({true, true, true, true, true, false, false});
    }
    void Poids(std::initializer_list<std::pair<TypeGenreOption, int32_t>> APoids) {
        for (auto [k, v] : APoids) Calculateur()->SetOptionCalcul(k, v);
    }
    // A picture for the resource, started as the course constraint set starts it.
    static TEvaluationRessource Evaluation(TypeGenreRessource AGenre, uint32_t ANumero) {
        TEvaluationRessource e(50, CDomainePlein, AGenre, 0);
        e.Initialiser(AGenre, ANumero);
        return e;
    }
    // The mask of a course of ADuree places in every week.
    static TMasqueCours Masque(uint32_t ADuree) {
        const std::vector<TypeDomaine> semaines(ADuree, CDomainePlein);
        return TMasqueCours(semaines);
    }

    bool FSansTestTop = true;
};

TEST_F(EvaluationRessource, DayMeasures) {
    struct Cas {
        const char* Nom;
        const char* Jour;
        uint32_t PlacesParSequence;
        bool Repas;
        TypeStats Attendu;
    };
    // Fields: Regroupement, DureeTrous, NombreTrous, JourneeLibre, VoeuRessource, CoursImpair,
    // TrousDemiH, TrouQuinzaine.
    const Cas cas[] = {
        // A free day is one stretch of the whole day, and a free day.
        {"a day without courses", "..........", 1, false, {100, 0, 0, 1, 0, 0, 0, 0}},
        {"a day without courses, cut by unavailable places",
         "..II......",
         2,
         false,
         {4 + 36, 0, 0, 1, 0, 0, 0, 0}},
        {"the stretches before and after a course", "....XX....", 1, false, {32, 0, 0, 0, 0, 0, 0, 0}},
        {"a gap of six counts as four", "X......X..", 1, false, {20, 4, 1, 0, 0, 0, 0, 0}},
        {"unavailable places before the later course", "X..IIX....", 1, false, {20, 2, 1, 0, 0, 0, 0, 0}},
        {"unavailable places after the earlier course", "XII..X....", 1, false, {24, 2, 1, 0, 0, 0, 0, 0}},
        {"an unavailable run between two gaps", "X.I.X.....", 2, false, {28, 2, 2, 0, 0, 3, 3, 0}},
        {"unavailable places at the edges", "II.X...XII", 1, false, {10, 3, 1, 0, 0, 0, 0, 0}},
        {"an unavailable day", "IIIIIIIIII", 1, false, {0, 0, 0, 1, 0, 0, 0, 0}},
        {"a free day over the lunch window", "..........", 1, true, {16 + 1 + 16, 0, 0, 1, 0, 0, 0, 0}},
        {"one course filling the day", "XXXXXXXXXX", 1, false, {0, 0, 0, 0, 0, 0, 0, 0}},
        {"odd stretches of two-place sequences", ".X...XX...", 2, false, {1 + 9 + 9, 3, 1, 0, 0, 3, 1, 0}},
        // The lunch window 4..5 with one service place: the morning stretch is cut around it.
        {"a morning stretch over the lunch window",
         "........X.",
         1,
         true,
         {16 + 1 + 4 + 1, 0, 0, 0, 0, 0, 0, 0}},
        {"an evening stretch over the lunch window",
         ".X........",
         1,
         true,
         {1 + 1 + 4 + 16, 0, 0, 0, 0, 0, 0, 0}},
        {"a morning stretch ending in the window", ".....X....", 1, true, {16 + 16, 0, 0, 0, 0, 0, 0, 0}},
        {"an evening stretch starting in the window", "....X.....", 1, true, {16 + 16, 0, 0, 0, 0, 0, 0, 0}},
        {"without the lunch rule", "........X.", 1, false, {64 + 1, 0, 0, 0, 0, 0, 0, 0}},
        {"a gap over the window is a gap", "X........X", 1, true, {16, 4, 1, 0, 0, 0, 0, 0}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        B->ParametresGrille()->ChargerDecoupage(10 / c.PlacesParSequence, c.PlacesParSequence);
        Calculateur()->SetRegrouperAutourDemiPension(c.Repas);
        const TEvaluationRessource e = Evaluation(Professeur, 0);
        ASSERT_EQ(e.MaxDureeLibre(), 4u);
        TypeStats s;
        e.EvaluerJournee(PlacesMarquees(c.Jour, 'X'), {}, PlacesMarquees(c.Jour, 'I'), {}, 0, s);
        EXPECT_EQ(s, c.Attendu);
    }
}

TEST_F(EvaluationRessource, DayMeasuresWishesAndTheTwinWeek) {
    const TEvaluationRessource e = Evaluation(Professeur, 0);
    const char* jour = "..XX.....I";
    TypeStats s;
    e.EvaluerJournee(PlacesMarquees(jour, 'X'), Marquees("X.X..X...X"), PlacesMarquees(jour, 'I'),
                     Marquees("..X.X....."), 0, s);
    // Taken in the twin week and free here: 0 and 5. Stretches of 2 and 5.
    EXPECT_EQ(s, (TypeStats{4 + 25, 0, 0, 0, 1, 0, 0, 2}));
}

// The day words' own bit count and shift, at the words' edges.
TEST(MotsJour, CountAndShiftAtTheEdgesOfTheWords) {
    for (uint64_t m : std::initializer_list<uint64_t>{0, ~uint64_t(0), uint64_t(1) << 63, 1, 0x5555555555555555ull,
                                                      0xF0F0F0F0F0F0F0F1ull, 0x8000000100000001ull})
        EXPECT_EQ(TypeMotsJour::CompterMot(m), std::popcount(m)) << m;
    // Bits i of the word added at places ADecalage + i, those beyond 255 dropped.
    auto decales = [](uint64_t AMot, uint32_t ADecalage) {
        TypeMotsJour m{{1, 0, 0, 0}};
        m.AjouterDecales(AMot, ADecalage);
        return m.M;
    };
    EXPECT_EQ(decales(0b100, 0), (std::array<uint64_t, 4>{0b101, 0, 0, 0}));
    EXPECT_EQ(decales(0b11, 63), (std::array<uint64_t, 4>{(uint64_t(1) << 63) | 1, 1, 0, 0}));
    EXPECT_EQ(decales(~uint64_t(0), 128), (std::array<uint64_t, 4>{1, 0, ~uint64_t(0), 0}));
    EXPECT_EQ(decales(0b111, 254), (std::array<uint64_t, 4>{1, 0, 0, uint64_t(3) << 62}));
}

TEST_F(EvaluationRessource, LunchWindowWithoutLunchManagementHasNoServiceToSpare) {
    DemiPension(false, 4, 6);
    Calculateur()->SetRegrouperAutourDemiPension(true);
    InitialiserPlacesRepasParJour();
    const TEvaluationRessource e = Evaluation(Professeur, 0);
    TypeStats s;
    e.EvaluerJournee(PlacesMarquees("........X.", 'X'), {}, {}, {}, 0, s);
    EXPECT_EQ(s.Regroupement, 16 + 4 + 4 + 1);
}

TEST_F(EvaluationRessource, FreeStretchesAndConversion) {
    struct Cas {
        uint32_t PlacesParSequence;
        uint32_t Longueur;
        bool Impairs;
        TypeStats Attendu;
    };
    const Cas plages[] = {
        {2, 1, true, {1, 0, 0, 0, 0, 1, 1, 0}},
        {2, 3, false, {9, 0, 0, 0, 0, 0, 0, 0}},
        {2, 4, true, {16, 0, 0, 0, 0, 0, 0, 0}},
        {3, 4, true, {16, 0, 0, 0, 0, 1, 0, 0}},
    };
    for (const Cas& c : plages) {
        G_GrilleOccupation.PlacesParSequence = c.PlacesParSequence;
        TypeStats s;
        s.AjouterPlageLibre(c.Longueur, c.Impairs);
        EXPECT_EQ(s, c.Attendu) << c.Longueur << " places, sequences of " << c.PlacesParSequence;
    }

    const TypeStats s{10, 3, 2, 1, 2, 1, 4, 3};
    struct Conversion {
        uint32_t PlacesParSequence;
        int32_t Regroupement, Trous, Quinzaine;
    };
    for (const Conversion& c :
         {Conversion{1, 140, 6, 6}, Conversion{2, 110, 3, 3}, Conversion{3, 104, 2, 2}}) {
        G_GrilleOccupation.PlacesParSequence = c.PlacesParSequence;
        const TypeOptions o = TypeOptions(s);
        TypeOptions attendu{};
        attendu[Regroupement] = c.Regroupement;
        attendu[TrouProf] = attendu[TrouClasse] = c.Trous;
        attendu[JourneeLibre] = 5;
        attendu[VoeuRessource] = 2;
        attendu[CoursImpair] = 1;
        attendu[TrouQuinzaine] = c.Quinzaine;
        EXPECT_TRUE(std::equal(o.begin(), o.end(), attendu.begin())) << c.PlacesParSequence;
    }
}

// A course on a free day, on a wished place: the free-day and wish terms by genre.
TEST_F(EvaluationRessource, WeightsByGenre) {
    Poids({{JourneeLibre, 2}, {VoeuRessource, 7}});
    const uint32_t prof = Prof(), classe = UneClasse(), partie = Partie(classe), salle = UneSalle(),
                   groupe = UnGroupe();
    const uint32_t cours = UnCours();
    const TMasqueCours masque = Masque(1);
    struct Cas {
        TypeGenreRessource Genre;
        uint32_t Numero;
        int32_t Attendu;
    };
    // A free day converts to 5 (x 100 in Regroupement, weight 0 here); the course ends it.
    const Cas cas[] = {
        {Professeur, prof, 2 * 5 * -5 + 7}, // five days left to the teacher
        {Classe, classe, 3 * -5 + 7},       {PartieDivision, partie, 3 * -5 + 7}, {Salle, salle, 0},
        {Groupe, groupe, 2 * -5 + 7},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(ToUtf8(TRequetesVisuRessource::LibelleGenreRessource(c.Genre)));
        TEvaluationRessource e = Evaluation(c.Genre, c.Numero);
        e.AjouterVoeu(12, 12, CDomainePlein);
        EXPECT_EQ(e.EvaluerPlace(cours, 3, &masque, 12, 3), c.Attendu);
    }
}

// Two odd stretches around a course of one sequence at place 1 of a free day; the odd-course
// weight counts unless odd courses make 10 % of the base's courses.
TEST_F(EvaluationRessource, OddCourseWeightIsDroppedWhenOddCoursesAreCommon) {
    B->ParametresGrille()->ChargerDecoupage(5, 2);
    Poids({{CoursImpair, -5}});
    const uint32_t classe = UneClasse(), cours = UnCours(CoursSimple, 0, 1, 2);
    const TMasqueCours masque = Masque(2);
    for (uint32_t n = 2; n <= 9; ++n) UnCours(CoursSimple, 0, 0, 2 * n);
    ASSERT_NE(PoidsCoursImpairsParDefaut(B), 0);
    struct Cas {
        const char* Nom;
        bool Impair; // one more course, of odd length: 1 in 10
        int32_t Attendu;
    };
    for (const Cas& c :
         {Cas{"no odd course", false, 3 * -5 + -5 * 2}, Cas{"one odd course in ten", true, 3 * -5}}) {
        SCOPED_TRACE(c.Nom);
        if (c.Impair) UnCours(CoursSimple, 0, 0, 3);
        TEvaluationRessource e = Evaluation(Classe, classe);
        EXPECT_EQ(e.SansOptionCoursImpairs(), c.Impair);
        EXPECT_EQ(e.EvaluerPlace(cours, 1, &masque, 1, 1), c.Attendu);
    }
}

TEST_F(EvaluationRessource, HalfSequenceCriterion) {
    B->ParametresGrille()->ChargerDecoupage(5, 2);
    Poids({{DemiHeureStupide, -10}});
    struct Cas {
        const char* Nom;
        uint32_t Duree, Debut;
        const char* Jour; // the day's other courses
        bool PleinesApresMidi;
        int32_t Attendu;
    };
    const Cas cas[] = {
        {"two places from place 3", 2, 3, "..........", false, -10},
        {"two places from place 4", 2, 4, "..........", false, 0},
        {"one place, free before, taken after, odd start", 1, 3, "....X.....", false, -10},
        {"one place, free before, taken after, even start", 1, 4, ".....X....", false, 0},
        {"one place, taken before, free after, odd end", 1, 4, "...X......", false, -10},
        {"one place, free on both sides", 1, 3, "..........", false, 0},
        {"one place, unavailable after", 1, 3, "....I.....", false, -10},
        {"afternoon hours counted from the end of lunch", 2, 6, "..........", true, -10},
        {"afternoon hours counted from the day's start", 2, 6, "..........", false, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        B->ParametresGrille()->SetAvecHeuresPleinesApresMidi(c.PleinesApresMidi);
        DemiPension(true, 4, 5);
        const uint32_t cours = UnCours(CoursSimple, 0, c.Debut, c.Duree);
        TEvaluationRessource e = Evaluation(Professeur, 0);
        for (uint32_t p = 0; c.Jour[p]; ++p) {
            if (c.Jour[p] == 'X') e.AjouterOccupation(p, p, 99, CDomainePlein, false);
            if (c.Jour[p] == 'I') e.AjouterIndisponibilite(p, p, CDomainePlein);
        }
        const TMasqueCours masque = Masque(c.Duree);
        EXPECT_EQ(e.EvaluerPlace(cours, 1, &masque, c.Debut, 1), c.Attendu);
    }
}

TEST_F(EvaluationRessource, TeacherWhoseServiceFillsTheWeekGetsNoFreeDayTerm) {
    CreerTableOccupations();
    B->ParametresGrille()->ChargerDureeSequence(DureeDepuisEntierSurEntier(60, 1440));
    Poids({{JourneeLibre, 2}});
    const uint32_t cours = UnCours();
    const TMasqueCours masque = Masque(1);
    struct Cas {
        uint32_t Heures; // of the teacher's courses; a half-day is five one-hour sequences
        int32_t Attendu;
    };
    for (const Cas& c : {Cas{0, 2 * 5 * -5}, Cas{12, 2 * 3 * -5}, Cas{25, 0}, Cas{30, 0}}) {
        SCOPED_TRACE(c.Heures);
        const uint32_t prof = Prof();
        for (uint32_t h = 0; h < c.Heures; ++h) Lien(UnCours(), Professeur, prof);
        TEvaluationRessource e = Evaluation(Professeur, prof);
        EXPECT_EQ(e.EvaluerPlace(cours, 3, &masque, 12, 3), c.Attendu);
    }
    LibererTableOccupations();
}

TEST_F(EvaluationRessource, MeasureWithoutTheCourseIsKeptPerDayCourseResourceAndWeek) {
    const uint32_t cours = UnCours(), autre = UnCours();
    const TMasqueCours masque = Masque(1);
    TEvaluationRessource e = Evaluation(Professeur, Prof());
    struct Pas {
        uint32_t Cours, Semaine, Place;
        uint32_t Calculs; // after the call
    };
    const Pas pas[] = {
        {cours, 1, 12, 1}, {cours, 1, 12, 1}, {cours, 1, 15, 1}, // same day
        {cours, 1, 22, 2},                                       // another day
        {cours, 2, 22, 3},                                       // another week
        {autre, 2, 22, 4},                                       // another course
    };
    for (const Pas& p : pas) {
        e.EvaluerPlace(p.Cours, p.Semaine, &masque, p.Place, p.Semaine);
        EXPECT_EQ(e.NombreCalculsDepart(), p.Calculs) << p.Cours << " " << p.Semaine << " " << p.Place;
    }
    e.Initialiser(Professeur, Prof());
    EXPECT_EQ(e.JourCourant(), 0xFFFFFFFFu);
    e.EvaluerPlace(autre, 2, &masque, 22, 2);
    EXPECT_EQ(e.NombreCalculsDepart(), 5u);
}

// A gap of one place is a half-sequence stretch: the term with three times the gap weight
// applies only to a resource that is nearly full, unless the rate is not tested.
TEST_F(EvaluationRessource, HalfSequenceGapTermFollowsTheOccupationRate) {
    CreerTableOccupations();
    DemiPension(false, 4, 6); // no lunch places taken from the capacity
    B->ParametresGrille()->ChargerDecoupage(5, 2);
    Poids({{TrouProf, -4}, {TrouClasse, -4}});
    const uint32_t evalue = UnCours();
    const TMasqueCours masque = Masque(1);
    struct Cas {
        const char* Nom;
        TypeGenreRessource Genre;
        uint32_t Indisponibles; // hard-unavailable places of the week
        uint32_t Duree;         // of the resource's course over every week
        bool SansTestTop;
        int32_t Taux;
        bool AvecTerme;
    };
    // The week offers 46 places: the grid has a free afternoon of 4 places.
    const Cas cas[] = {
        {"teacher at 89 %", Professeur, 0, 41, false, 89, false},
        {"teacher at 90 %", Professeur, 6, 36, false, 90, true},
        {"class at 89 %", Classe, 0, 41, false, 89, false},
        {"class at 90 %", Classe, 6, 36, false, 90, true},
        {"teacher without capacity", Professeur, 50, 1, false, TauxOccupationPlein, true},
        {"teacher at 89 % without the rate test", Professeur, 0, 41, true, 89, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        OptionsVeltrane.dev.SansTestTop = c.SansTestTop;
        const uint32_t r = c.Genre == Professeur ? Prof() : UneClasse();
        const TypeGenreArticleDispo genreDispo = c.Genre == Professeur ? GA_Professeur : GA_Classe;
        // Unavailable from the end of the week, away from day 0.
        if (c.Indisponibles) Dispo(genreDispo, r, GD_IndisponibiliteDure, 50 - c.Indisponibles, 49);
        const uint32_t sien = UnCours(CoursSimple, 0, 0, c.Duree);
        Lien(sien, c.Genre, r);
        ASSERT_EQ(TauxOccupationRessource(c.Genre, r, OptionTauxAvecCoursPlaces, CDomainePlein), c.Taux);

        TEvaluationRessource e = Evaluation(c.Genre, r);
        e.AjouterOccupation(0, 0, sien, CDomainePlein, false);
        e.AjouterOccupation(3, 4, sien, CDomainePlein, false);
        // Place 2 fills the gap of one place 1..2 partly: the gap 1..2 (one sequence) becomes
        // the gap 1 (half a sequence).
        const int32_t v = e.EvaluerPlace(evalue, 1, &masque, 2, 1);
        const int32_t trou = -4 * (1 - 2); // DureeTrous 2 -> 1, x 2 div 2
        EXPECT_EQ(v, c.AvecTerme ? trou + -12 * (1 - 0) : trou);
    }
    LibererTableOccupations();
}

TEST_F(EvaluationRessource, ValuesAreClampedIntoTheBoundsOfTheEvaluation) {
    Poids({{JourneeLibre, 2147483647}});
    const uint32_t cours = UnCours();
    const TMasqueCours masque = Masque(1);
    for (auto [liens, attendu] : {std::pair{0, -2147483647}, std::pair{4, -2147483647 / 4}}) {
        FixerBornesEvaluationRessource(liens);
        TEvaluationRessource e = Evaluation(Groupe, UnGroupe());
        EXPECT_EQ(e.EvaluerPlace(cours, 1, &masque, 3, 1), attendu) << liens;
    }
}

// Terms that fit 32 bits each but not their sum: the sum saturates, it does not wrap.
TEST_F(EvaluationRessource, SumOfLargeTermsSaturates) {
    Poids({{JourneeLibre, 300000000}, {VoeuRessource, -700000000}});
    const uint32_t cours = UnCours();
    const TMasqueCours masque = Masque(1);
    TEvaluationRessource e = Evaluation(Groupe, UnGroupe());
    e.AjouterVoeu(12, 12, CDomainePlein);
    // The free day ends (-5 x 3e8), the wished place is taken (+1 x -7e8).
    EXPECT_EQ(e.EvaluerPlace(cours, 3, &masque, 12, 3), -2147483646);
}

TEST_F(EvaluationRessource, TraceLines) {
    Poids({{Regroupement, 100}, {TrouProf, -1}});
    const uint32_t prof = Prof(), cours = UnCours();
    const TMasqueCours masque = Masque(1);
    OptionsVeltrane.dev.SansTestTop = true;
    TEvaluationRessource e = Evaluation(Professeur, prof);
    e.AjouterOccupation(0, 0, 99, CDomainePlein, false);
    const TTraceCalculEssai trace({tcEvaluationTlxRessource});
    // Without the course: one evening stretch of 9; with it: a gap of 2 and a stretch of 6.
    EXPECT_EQ(e.EvaluerPlace(cours, 1, &masque, 3, 1), -168);
    const std::string genre = ToUtf8(TRequetesVisuRessource::LibelleGenreRessource(Professeur));
    const std::vector<std::string> attendu{
        "          éval tlx ressource " + genre + " " + std::to_string(prof) + " place 3 semaine 1",
        "            regroupement 100 * (160 - 324) div 100 = -164",
        "            DemiHeureStupide + 0 * (0 - 0) = -164",
        "            JourneeLibre + 0 * (0 - 0) = -164",
        "            VoeuRessource + 0 * (0 - 0) = -164",
        "            TrouProf + -1 * (4 - 0) = -168",
        "            TrouDemiH + -3 * (0 - 0) = -168",
        "            TrouQuinzaine + 0 * (0 - 0) = -168",
        "          total place 3 semaine 1 = -168",
    };
    EXPECT_EQ(TTraceCalculEssai::Lignes(), attendu);
}

TEST_F(EvaluationRessource, AppliquerAddsEachPossiblePlaceOfEachWeek) {
    QuinzainesImpairesPaires();
    CalculerParametresEvaluation();
    ASSERT_EQ(SemaineJumelle(1), 2u);
    Poids({{TrouQuinzaine, -3}, {JourneeLibre, 1}});
    const uint32_t cours = UnCours();
    const TypeInfoGrilleCalcul info = InfoGrilleEssai(5, 10);
    TContexteContraintesCours contexte(B, info);
    contexte.CoursAEvaluer.Numero = cours;
    contexte.CoursAEvaluer.Duree = 1;
    TValeursPlaces grille(info);
    grille.Initialiser(&contexte, nullptr, CDomainePlein, false);
    grille.InterdirePlace(1, 13, DiagOccupe, DiagnoPourCours, false, {}, 0, 0);
    const TMasqueCours masque = Masque(1);

    TEvaluationRessource e = Evaluation(Groupe, UnGroupe());
    e.AjouterOccupation(10, 10, 99, SemainesEssai({2}), false); // day 1 of the twin week
    e.Appliquer(grille, contexte, &masque, nullptr, SemainesEssai({1, 2}), 1, false);

    struct Cas {
        uint32_t Semaine, Place;
        int32_t Attendu;
    };
    const Cas cas[] = {
        {1, 10, -3 * (0 - 2) - 5}, // fills the twin's place: TrouQuinzaine 1 -> 0
        {1, 11, -5},               // the day's free-day term only
        {1, 13, 0},                // impossible
        {2, 10, 0},                // the place of the course already there
        {2, 11, 0},
        {2, 20, -5},
        {3, 10, 0}, // not evaluated
    };
    for (const Cas& c : cas)
        EXPECT_EQ(grille.GetValeur(c.Semaine, c.Place), c.Attendu) << c.Semaine << " " << c.Place;

    // Without its twin in the weeks, week 1 is measured alone.
    grille.Initialiser(&contexte, nullptr, CDomainePlein, false);
    e.Appliquer(grille, contexte, &masque, nullptr, SemainesEssai({1}), 1, false);
    EXPECT_EQ(grille.GetValeur(1, 10), -5);

    // One place, in the weeks of the single place only.
    grille.Initialiser(&contexte, nullptr, CDomainePlein, false);
    contexte.OptionsEvaluation.Include(oeAvecPlaceUnique);
    contexte.CoursAEvaluer.PlaceUnique = 11;
    contexte.CoursAEvaluerPlus.DomaineUnique = SemainesEssai({2});
    e.Appliquer(grille, contexte, &masque, nullptr, SemainesEssai({1, 2}), 1, false);
    EXPECT_EQ(grille.GetValeur(2, 11), 0); // same day as the course already there
    EXPECT_EQ(grille.GetValeur(1, 11), 0);
    contexte.CoursAEvaluer.PlaceUnique = 20;
    e.Appliquer(grille, contexte, &masque, nullptr, SemainesEssai({1, 2}), 1, false);
    EXPECT_EQ(grille.GetValeur(2, 20), -5);
    EXPECT_EQ(grille.GetValeur(1, 20), 0);
}

// The scores a whole-grid scoring adds keep the grid's saturating sums: scores of -9e8 added to
// the rows (the adds that follow must still saturate), a score of -1.5e9 beside a value of -1e9,
// and values already near the end before the scoring.
TEST_F(EvaluationRessource, AppliquerKeepsTheSaturatingSumsOfTheGrid) {
    CalculerParametresEvaluation();
    const uint32_t cours = UnCours();
    const TypeInfoGrilleCalcul info = InfoGrilleEssai(5, 10);
    TContexteContraintesCours contexte(B, info);
    contexte.CoursAEvaluer.Numero = cours;
    contexte.CoursAEvaluer.Duree = 1;
    const TMasqueCours masque = Masque(1);
    auto sature = [](int64_t x) {
        return int32_t(std::clamp<int64_t>(x, TValeursPlaces::CValeurMin, TValeursPlaces::CValeurMax));
    };
    struct Cas {
        int32_t Poids, Avant, Apres;
    };
    const Cas cas[] = {
        {180000000, 0, -900000000},
        {300000000, -1000000000, -1},
        {180000000, -2000000000, -200000000},
    };
    constexpr uint64_t CSemaine1 = uint64_t(1) << 1;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Poids);
        Poids({{JourneeLibre, c.Poids}});
        TValeursPlaces grille(info);
        grille.Initialiser(&contexte, nullptr, CDomainePlein, false);
        grille.IncrementerPlaceSansTrace(CSemaine1, 3, c.Avant);
        TEvaluationRessource e = Evaluation(Groupe, UnGroupe());
        const uint32_t q = SemaineJumelle(1) == 2 ? 2 : 1;
        const int32_t score = e.EvaluerPlace(cours, 1, &masque, 3, q);
        ASSERT_EQ(score, -5 * c.Poids); // the free day ends
        e.Appliquer(grille, contexte, &masque, nullptr, SemainesEssai({1, 2}), 1, false);
        int32_t attendu = sature(int64_t(c.Avant) + score);
        EXPECT_EQ(grille.GetValeur(1, 3), attendu);
        EXPECT_EQ(grille.GetValeur(2, 3), score);
        for (int i = 0; i < 2; ++i) {
            grille.IncrementerPlaceSansTrace(CSemaine1, 3, c.Apres);
            attendu = attendu == TValeursPlaces::CValeurAbsorbante ? attendu : sature(int64_t(attendu) + c.Apres);
        }
        EXPECT_EQ(grille.GetValeur(1, 3), attendu);
    }
}

// Forty weeks with as many contents of the Monday, more than the scoring keeps per day: the
// weeks beyond them are measured on their own, the Tuesday shared by all of them is measured
// once, and every (week, place) still gets its own measure.
TEST_F(EvaluationRessource, AppliquerBeyondTheKeptDayContents) {
    CalculerParametresEvaluation();
    Poids({{Regroupement, 7}, {JourneeLibre, 2}, {TrouProf, 3}, {VoeuRessource, 5}});
    const uint32_t cours = UnCours();
    const TypeInfoGrilleCalcul info = InfoGrilleEssai(5, 10);
    TContexteContraintesCours contexte(B, info);
    contexte.CoursAEvaluer.Numero = cours;
    contexte.CoursAEvaluer.Duree = 1;
    TValeursPlaces grille(info);
    grille.Initialiser(&contexte, nullptr, CDomainePlein, false);
    grille.InterdirePlace(40, 8, DiagOccupe, DiagnoPourCours, false, {}, 0, 0); // a week measured alone
    grille.InterdirePlace(2, 14, DiagOccupe, DiagnoPourCours, false, {}, 0, 0); // a shared Tuesday
    const TMasqueCours masque = Masque(1);

    TEvaluationRessource e = Evaluation(Professeur, Prof());
    constexpr uint32_t CSemaines = 40;
    TypeDomaine domaine;
    for (uint32_t w = 1; w <= CSemaines; ++w) {
        domaine.AjouterSemaine(w);
        // Week w's Monday holds a course at place k for each bit k of w.
        for (uint32_t k = 0; k < 6; ++k)
            if (w >> k & 1) e.AjouterOccupation(k, k, 99, SemainesEssai({w}), false);
    }
    e.AjouterOccupation(12, 13, 98, CDomainePlein, false);
    e.AjouterVoeu(15, 17, CDomainePlein);
    TEvaluationRessource modele = e;
    e.Appliquer(grille, contexte, &masque, nullptr, domaine, 1, false);

    for (uint32_t w = 1; w <= CSemaines + 1; ++w) {
        const uint32_t q = domaine.Contient(SemaineJumelle(w)) ? SemaineJumelle(w) : w;
        for (uint32_t P = 0; P < info.PlacesParSemaine; ++P) {
            const int32_t attendu =
                w <= CSemaines && grille.Possible(w, P) ? modele.EvaluerPlace(cours, w, &masque, P, q) : 0;
            ASSERT_EQ(grille.GetValeur(w, P), attendu) << "week " << w << " place " << P;
        }
    }
    EXPECT_NE(grille.GetValeur(CSemaines, 9), 0); // the values are not all 0
}

// One scorer meets a resource again and again with other Mondays: more contents than a day
// keeps, so that the day's entries grow several times and the oldest are replaced, then the
// same Mondays again (some kept, some replaced), then under many settings in turn (more than
// the scorer tells apart before it drops every kept score) and back; with days of 10, 24 and 40
// places (the kept entries' words take 2, 4 and 8 bytes). Every place must get what its own
// measure on the picture gives.
TEST_F(EvaluationRessource, KeptScoresThroughManyContentsAndSettings) {
    CalculerParametresEvaluation();
    const uint32_t cours = UnCours(), prof = Prof();
    const TMasqueCours masque = Masque(1);
    const TypeDomaine semaine = SemainesEssai({1});
    for (uint32_t parJour : {10u, 24u, 40u}) {
        SCOPED_TRACE(parJour);
        Poids({{Regroupement, 7}, {JourneeLibre, 2}, {TrouProf, 3}, {VoeuRessource, 5}});
        B->ParametresGrille()->ChargerDecoupage(parJour / 2, 2);
        const TypeInfoGrilleCalcul info = InfoGrilleEssai(5, parJour);
        TContexteContraintesCours contexte(B, info);
        contexte.CoursAEvaluer.Numero = cours;
        contexte.CoursAEvaluer.Duree = 1;
        TValeursPlaces grille(info);
        TEvaluationRessource e(info.PlacesParSemaine, CDomainePlein, Professeur, 0);
        // Monday r holds a course at the k-th of six places spread over the day for each bit k
        // of r + 1; the Tuesday is the same in all.
        auto noter = [&](uint32_t ALundi) {
            e.Initialiser(Professeur, prof);
            for (uint32_t k = 0; k < 6; ++k) {
                const uint32_t place = k * (parJour - 1) / 5;
                if ((ALundi + 1) >> k & 1) e.AjouterOccupation(place, place, 99, semaine, false);
            }
            e.AjouterOccupation(parJour + 2, parJour + 3, 98, semaine, false);
            TEvaluationRessource modele = e;
            grille.Initialiser(&contexte, nullptr, CDomainePlein, false);
            e.Appliquer(grille, contexte, &masque, nullptr, semaine, 1, false);
            for (uint32_t P = 0; P < info.PlacesParSemaine; ++P) {
                const int32_t attendu = grille.Possible(1, P) ? modele.EvaluerPlace(cours, 1, &masque, P, 1) : 0;
                ASSERT_EQ(grille.GetValeur(1, P), attendu) << "Monday " << ALundi << " place " << P;
            }
        };
        constexpr uint32_t CLundis = 45; // beyond the 32 contents a day keeps
        for (uint32_t r = 0; r < CLundis; ++r) {
            SCOPED_TRACE("first met");
            ASSERT_NO_FATAL_FAILURE(noter(r));
        }
        // Newest first: the kept ones (moved as the day's entries grew) before the replaced ones.
        for (uint32_t r = CLundis; r-- > 0;) {
            SCOPED_TRACE("met again");
            ASSERT_NO_FATAL_FAILURE(noter(r));
        }
        for (int32_t poids = 1; poids <= 20; ++poids) {
            SCOPED_TRACE(poids);
            Poids({{Regroupement, poids}});
            ASSERT_NO_FATAL_FAILURE(noter(uint32_t(poids)));
        }
        for (int32_t poids : {7, 20, 1}) {
            SCOPED_TRACE(poids);
            Poids({{Regroupement, poids}});
            for (uint32_t r = 0; r < 4; ++r) ASSERT_NO_FATAL_FAILURE(noter(r));
        }
        // Grouped around lunch, the start of Monday's lunch window moved and put back: the
        // scores kept for one window do not serve the other.
        Calculateur()->SetRegrouperAutourDemiPension(true);
        const auto fenetres = PlacesRepasParJour;
        for (uint32_t debut : {4u, 2u, 4u}) {
            SCOPED_TRACE(debut);
            PlacesRepasParJour.Debut[0] = debut;
            PlacesRepasParJour.Fin[0] = 6;
            for (uint32_t r = 0; r < 4; ++r) ASSERT_NO_FATAL_FAILURE(noter(r));
        }
        PlacesRepasParJour = fenetres;
        Calculateur()->SetRegrouperAutourDemiPension(false);
    }
}

// The model: a day read as runs of free places, runs of unavailable places and blocks of
// courses, then the criteria and weights written out.
struct TModeleJour {
    int32_t N = 10, S = 1, Plafond = 4;
    bool Repas = false;
    int32_t L1 = 0, L2 = 0, S0 = 0;

    struct Stats {
        int64_t Regroupement = 0, DureeTrous = 0, NombreTrous = 0, JourneeLibre = 0, Voeu = 0, Impair = 0,
                DemiH = 0, Quinzaine = 0;
    };
    void Plage(Stats& AS, int64_t n, bool AImpairs) const {
        if (n <= 0) return;
        AS.Regroupement += n * n;
        if (AImpairs && n % S) ++AS.Impair;
        if (n < S) ++AS.DemiH;
    }
    // An edge run [s, t) before the first course (AMatin) or after the last.
    void Bord(Stats& AS, int32_t s, int32_t t, bool AMatin) const {
        const int32_t Lw = L2 - L1;
        if (Repas && AMatin && s <= L1 && L1 < t) {
            Plage(AS, L1 - s, true);
            if (t > L2) {
                if (Lw > S0) Plage(AS, Lw - S0, true);
                Plage(AS, t - L2, true);
            } else {
                Plage(AS, t - L1 - S0, true);
            }
        } else if (Repas && !AMatin && s < L2 && L2 <= t) {
            Plage(AS, t - L2, true);
            if (s <= L1) {
                if (Lw > S0) Plage(AS, Lw - S0, true);
                Plage(AS, L1 - s, true);
            } else {
                Plage(AS, L2 - s - S0, true);
            }
        } else {
            Plage(AS, t - s, true);
        }
    }
    Stats Mesurer(const TypeEnsemblePlacesJour& O, const TypeEnsemblePlacesJour& Q,
                  const TypeEnsemblePlacesJour& I, const TypeEnsemblePlacesJour& V) const {
        Stats s;
        std::vector<char> k(static_cast<size_t>(N));
        for (int32_t p = 0; p < N; ++p) {
            k[size_t(p)] = O.Contains(uint8_t(p)) ? 'X' : I.Contains(uint8_t(p)) ? 'I' : '.';
            if (k[size_t(p)] == 'X' && V.Contains(uint8_t(p))) ++s.Voeu;
            if (k[size_t(p)] == '.' && Q.Contains(uint8_t(p))) ++s.Quinzaine;
        }
        int32_t premier = N, dernier = -1;
        for (int32_t p = 0; p < N; ++p)
            if (k[size_t(p)] == 'X') {
                premier = std::min(premier, p);
                dernier = p;
            }
        // A free day: its free runs are all morning runs.
        s.JourneeLibre = premier == N;
        // Runs of one kind: (kind, start, end).
        struct Run {
            char K;
            int32_t D, F;
        };
        std::vector<Run> runs;
        for (int32_t p = 0; p < N; ++p) {
            if (runs.empty() || runs.back().K != k[size_t(p)])
                runs.push_back({k[size_t(p)], p, p + 1});
            else
                runs.back().F = p + 1;
        }
        for (size_t r = 0; r < runs.size(); ++r) {
            const Run& x = runs[r];
            if (x.K != '.') {
                // An unavailable run between courses counts when a free run follows it.
                if (x.K == 'I' && x.D > premier && x.F <= dernier && r + 1 < runs.size() &&
                    runs[r + 1].K == '.')
                    Plage(s, x.F - x.D, false);
                continue;
            }
            if (x.F <= premier)
                Bord(s, x.D, x.F, true);
            else if (x.D > dernier)
                Bord(s, x.D, x.F, false);
            else {
                const int64_t n = std::min(x.F - x.D, Plafond);
                if (n > 0) {
                    Plage(s, n, true);
                    s.DureeTrous += n;
                    ++s.NombreTrous;
                }
            }
        }
        return s;
    }
    std::array<int64_t, 11> Criteres(const Stats& AS) const {
        std::array<int64_t, 11> c{};
        c[Regroupement] = AS.Regroupement * 4 / (S * S) + AS.JourneeLibre * 100;
        c[TrouProf] = c[TrouClasse] = AS.DureeTrous * 2 / S;
        c[JourneeLibre] = AS.JourneeLibre * 5;
        c[VoeuRessource] = AS.Voeu;
        c[CoursImpair] = AS.Impair;
        c[TrouQuinzaine] = AS.Quinzaine * 2 / S;
        return c;
    }
};

// A scorer remade in place for the next course is the scorer a new one would be: nothing of the
// weeks written before is left, whatever weeks the new picture covers.
TEST_F(EvaluationRessource, RecommencerLeavesTheScorerANewOneWouldBe) {
    const uint32_t cours = UnCours(), prof = Prof();
    const TMasqueCours masque = Masque(1);
    TEvaluationRessource e = Evaluation(Professeur, prof);
    e.AjouterOccupation(11, 12, 99, SemainesEssai({1, 3}), false);
    e.AjouterIndisponibilite(14, 14, SemainesEssai({3}));
    e.AjouterVoeu(20, 21, SemainesEssai({52}));
    e.EvaluerPlace(cours, 3, &masque, 15, 3);

    e.Recommencer(40, SemainesEssai({2, 3}));
    const TEvaluationRessource neuve(40, SemainesEssai({2, 3}), Professeur, 0);
    EXPECT_EQ(e.NumeroRessource(), 0u);
    EXPECT_EQ(e.NombrePlaces(), 40u);
    EXPECT_EQ(e.DomaineEvaluation(), neuve.DomaineEvaluation());
    EXPECT_EQ(e.PlacesZones(), neuve.PlacesZones());
    EXPECT_EQ(e.JourCourant(), 0xFFFFFFFFu);
    EXPECT_EQ(e.NombreCalculsDepart(), 0u);
    for (uint32_t w = 1; w <= 52; ++w)
        for (uint32_t j = 0; j < 7; ++j)
            ASSERT_EQ(e.GetOccupationJour(w, j), TypeOccupationParJour{}) << w << " " << j;

    // Started on a resource again, both score alike.
    TEvaluationRessource n = neuve;
    for (TEvaluationRessource* x : {&e, &n}) {
        x->Initialiser(Professeur, prof);
        x->AjouterOccupation(12, 12, 98, SemainesEssai({3}), false);
    }
    for (uint32_t place : {10u, 13u, 15u})
        EXPECT_EQ(e.EvaluerPlace(cours, 3, &masque, place, 3), n.EvaluerPlace(cours, 3, &masque, place, 3))
            << place;
}

class EvaluationRessourceAleatoire : public EvaluationRessource {
public:
    TLX_ECOLE_ALEATOIRE_HELPERS

    // The occupations and settings of the whole-grid tests: fortnights, hour-long sequences, a
    // grid of 5 days of 10 places.
    TypeInfoGrilleCalcul PreparerGrilleEntiere() {
        CreerTableOccupations();
        QuinzainesImpairesPaires();
        CalculerParametresEvaluation();
        B->ParametresGrille()->ChargerDureeSequence(DureeDepuisEntierSurEntier(60, 1440));
        B->ParametresGrille()->ChargerDecoupage(5, 2);
        return InfoGrilleEssai(5, 10);
    }
    // A school drawn by AAlea with varied states and ADisponibilites availabilities per resource,
    // then the scoring's options drawn between -50 and 50.
    TEcoleAleatoire EcoleEtOptions(std::mt19937& AAlea, uint32_t ADisponibilites) {
        TypeTailleEcoleAleatoire taille;
        taille.EtatsVaries = true;
        taille.DisponibilitesParRessource = ADisponibilites;
        TEcoleAleatoire ecole = GenererEcoleAleatoire(*this, AAlea, taille);
        for (TypeGenreOption k : TEnumInfo<TypeGenreOption>::Valeurs)
            Calculateur()->SetOptionCalcul(k, int32_t(AAlea() % 101) - 50);
        return ecole;
    }
};

// Dense random days (courses, unavailable places, wishes, the twin week), every places-per-
// sequence and lunch setting; then days of 150 places made of longer stretches, which run
// across the 64-place words the day is measured in.
TEST_F(EvaluationRessourceAleatoire, DayMeasuresAgainstAModel) {
    std::mt19937 alea(11);
    for (uint32_t essai = 0; essai < 6000; ++essai) {
        const int32_t largeur = essai < 3000 ? 10 : 150;
        TModeleJour m;
        m.N = largeur;
        m.S = int32_t(1 + essai % 3);
        m.Repas = essai % 2;
        m.S0 = int32_t(alea() % 3);
        DemiPension(m.S0 > 0, 2 + alea() % 4, 6 + alea() % 3);
        B->ParametresGrille()->ChargerDemiPension([&] {
            TypeDemiPension dp = B->ParametresGrille()->DemiPension();
            dp.FServices[0].FFinService = dp.FServices[0].FDebutService + uint32_t(m.S0);
            return dp;
        }());
        Calculateur()->SetRegrouperAutourDemiPension(m.Repas);
        InitialiserPlacesRepasParJour();
        const TypeDemiPension& dp = B->ParametresGrille()->DemiPension();
        m.L1 = int32_t(dp.FDebutDemiPension);
        m.L2 = int32_t(dp.FFinDemiPension);
        m.Plafond = std::max(m.L1, 10 - m.L2);
        const TEvaluationRessource e = Evaluation(Professeur, 0);
        G_GrilleOccupation.PlacesParSequence = uint32_t(m.S);
        G_GrilleOccupation.PlacesParJour = uint32_t(largeur);

        std::array<TypeEnsemblePlacesJour, 4> ensembles; // O, I, V, Q
        for (TypeEnsemblePlacesJour& x : ensembles) {
            bool dedans = largeur > 10 && alea() % 2;
            for (int32_t p = 0; p < largeur; ++p) {
                dedans = largeur > 10 ? dedans != (alea() % 12 == 0) : alea() % 3 == 0;
                if (dedans) x.Include(uint8_t(p));
            }
        }
        if (essai % 5 == 0) ensembles[0] = {};
        TypeStats s;
        e.EvaluerJournee(ensembles[0], ensembles[3], ensembles[1], ensembles[2], essai % 5, s);
        const TModeleJour::Stats x = m.Mesurer(ensembles[0], ensembles[3], ensembles[1], ensembles[2]);
        const TypeStats attendu{int32_t(x.Regroupement), int32_t(x.DureeTrous), int32_t(x.NombreTrous),
                                int32_t(x.JourneeLibre), int32_t(x.Voeu),       int32_t(x.Impair),
                                int32_t(x.DemiH),        int32_t(x.Quinzaine)};
        ASSERT_EQ(s, attendu) << "places " << largeur << " trial " << essai;
    }
}

TEST_F(EvaluationRessourceAleatoire, PlaceValuesAgainstAModel) {
    CreerTableOccupations();
    QuinzainesImpairesPaires();
    CalculerParametresEvaluation();
    B->ParametresGrille()->ChargerDureeSequence(DureeDepuisEntierSurEntier(60, 1440));
    for (uint32_t graine = 1; graine <= 8; ++graine) {
        SCOPED_TRACE(graine);
        std::mt19937 alea(graine);
        TypeTailleEcoleAleatoire taille;
        taille.EtatsVaries = true;
        taille.DisponibilitesParRessource = 3;
        const TEcoleAleatoire ecole = GenererEcoleAleatoire(*this, alea, taille);

        TModeleJour m;
        m.S = graine % 2 ? 1 : 2;
        B->ParametresGrille()->ChargerDecoupage(uint32_t(10 / m.S), uint32_t(m.S));
        m.Repas = alea() % 2;
        Calculateur()->SetRegrouperAutourDemiPension(m.Repas);
        DemiPension(true, 3 + alea() % 2, 6);
        InitialiserPlacesRepasParJour();
        m.L1 = int32_t(PlacesRepasParJour.Debut[0]);
        m.L2 = int32_t(PlacesRepasParJour.Fin[0]);
        m.S0 = 1;
        m.Plafond = std::max(m.L1, 10 - 6);
        const bool pleines = alea() % 2;
        B->ParametresGrille()->SetAvecHeuresPleinesApresMidi(pleines);
        OptionsVeltrane.dev.SansTestTop = alea() % 2;
        std::array<int64_t, 11> W{};
        for (TypeGenreOption k : TEnumInfo<TypeGenreOption>::Valeurs) {
            W[k] = int32_t(alea() % 101) - 50;
            Calculateur()->SetOptionCalcul(k, int32_t(W[k]));
        }
        const uint32_t duree = 1 + alea() % 3;
        const uint32_t cours = UnCours(CoursSimple, 0, 0, duree);
        // Each offset of the course in some weeks only.
        std::vector<TypeDomaine> semaines;
        for (uint32_t o = 0; o < duree; ++o)
            semaines.push_back(alea() % 3 ? CDomainePlein : SemainesEssai({1, 3}));
        const TMasqueCours masque(semaines);
        const bool sansImpairs = PoidsCoursImpairsParDefaut(B) == 0;

        for (auto [genre, numero] : ecole.Ressources()) {
            TEvaluationRessource e = Evaluation(genre, numero);
            e.AjouterIndisponibilitesRessource();
            e.AjouterOccupationDesCoursCousins();
            // The weights of the genre.
            std::array<int64_t, 11> w = W;
            if (sansImpairs) w[CoursImpair] = 0;
            if (genre == Classe || genre == PartieDivision) w[JourneeLibre] = 3;
            if (genre == Salle) w[JourneeLibre] = w[VoeuRessource] = 0;
            if (genre == Professeur) {
                const int64_t minutes =
                    DureeFoisEntierArrondi(OccupationDeRessource(Professeur, numero), 1440);
                const int64_t h = minutes / (60 * (10 / m.S) / 2);
                w[JourneeLibre] = 5 - h > 0 ? w[JourneeLibre] * (5 - h) : 0;
            }
            const bool top =
                OptionsVeltrane.dev.SansTestTop ||
                TauxOccupationRessource(genre, numero, OptionTauxAvecCoursPlaces, CDomainePlein) >= 90;

            for (uint32_t semaine : {1u, 2u, 3u}) {
                const uint32_t jumelle = semaine == 1 ? 2 : semaine;
                for (uint32_t place = 0; place < 50; ++place) {
                    const uint32_t jour = place / 10, g = place % 10;
                    if (g + duree > 10) continue;
                    const TypeOccupationParJour r = e.GetOccupationJour(semaine, jour);
                    const TypeEnsemblePlacesJour I =
                        e.AvecIndispoSouples() ? r.Indisponible + r.IndispoSouple : r.Indisponible;
                    const TypeEnsemblePlacesJour Q = jumelle == semaine
                                                         ? TypeEnsemblePlacesJour()
                                                         : e.GetOccupationJour(jumelle, jour).PlacesOccupees;
                    TypeEnsemblePlacesJour O = r.PlacesOccupees;
                    for (uint32_t o = 0; o < duree; ++o)
                        if (semaines[o].Contient(semaine)) O.Include(uint8_t(g + o));
                    const TModeleJour::Stats d = m.Mesurer(r.PlacesOccupees, Q, I, r.Voeu),
                                             x = m.Mesurer(O, Q, I, r.Voeu);
                    const std::array<int64_t, 11> D = m.Criteres(d), C = m.Criteres(x);

                    int64_t demiHeure = 0;
                    const int64_t decalage = pleines && g >= uint32_t(m.L1) ? 6 : 0;
                    const auto libre = [&](int64_t p) {
                        return !O.Contains(uint8_t(p)) && !r.Indisponible.Contains(uint8_t(p));
                    };
                    if (m.S > 1 && duree % 2 == 0)
                        demiHeure = (g + decalage) % 2;
                    else if (m.S > 1) {
                        const bool avant = g > 0 && libre(g - 1), apres = g + duree < 10 && libre(g + duree);
                        demiHeure = (avant && !apres && (g + decalage) % 2) ||
                                    (!avant && apres && (g + duree + decalage) % 2);
                    }
                    int64_t a = w[Regroupement] * (C[Regroupement] - D[Regroupement]) / 100;
                    a += w[DemiHeureStupide] * demiHeure;
                    for (TypeGenreOption k : {JourneeLibre, VoeuRessource, TrouQuinzaine})
                        a += w[k] * (C[k] - D[k]);
                    const auto trous = [&](TypeGenreOption k) {
                        a += w[k] * (C[k] - D[k]);
                        if (top) a += 3 * w[k] * (x.DemiH - d.DemiH);
                    };
                    if (genre == Professeur) trous(TrouProf);
                    if (genre == Classe || genre == PartieDivision) {
                        trous(TrouClasse);
                        a += w[CoursImpair] * (C[CoursImpair] - D[CoursImpair]);
                    }
                    ASSERT_EQ(e.EvaluerPlace(cours, semaine, &masque, place, jumelle), a)
                        << ToUtf8(TRequetesVisuRessource::LibelleGenreRessource(genre)) << " " << numero
                        << " week " << semaine << " place " << place;
                }
            }
        }
    }
    LibererTableOccupations();
}

// The scoring of a whole grid measures each day content once and hands its values to the other
// weeks with the same day: every (week, place) must still get what the place's own measure
// gives, whatever the week's courses, twin week and offsets of the course.
TEST_F(EvaluationRessourceAleatoire, AppliquerGivesEachWeekItsOwnPlaceValues) {
    const TypeInfoGrilleCalcul info = PreparerGrilleEntiere();
    const TypeDomaine semaines = SemainesEssai({1, 2, 3, 4, 5, 6});
    for (uint32_t graine = 1; graine <= 6; ++graine) {
        SCOPED_TRACE(graine);
        std::mt19937 alea(100 + graine);
        const TEcoleAleatoire ecole = EcoleEtOptions(alea, 3);
        const uint32_t duree = 1 + alea() % 3;
        const uint32_t cours = UnCours(CoursSimple, 0, 0, duree);
        std::vector<TypeDomaine> decalages;
        for (uint32_t o = 0; o < duree; ++o)
            decalages.push_back(alea() % 2 ? CDomainePlein : SemainesEssai({1, 2, 5}));
        const TMasqueCours masque(decalages);

        TContexteContraintesCours contexte(B, info);
        contexte.CoursAEvaluer.Numero = cours;
        contexte.CoursAEvaluer.Duree = duree;
        TValeursPlaces grille(info);
        for (auto [genre, numero] : ecole.Ressources()) {
            TEvaluationRessource e = Evaluation(genre, numero);
            e.AjouterIndisponibilitesRessource();
            e.AjouterOccupationDesCoursCousins();
            TEvaluationRessource seule = e;
            grille.Initialiser(&contexte, nullptr, CDomainePlein, false);
            grille.InterdirePlace(3, 7, DiagOccupe, DiagnoPourCours, false, {}, 0, 0);
            e.Appliquer(grille, contexte, &masque, nullptr, semaines, duree, false);
            for (uint32_t w = 1; w <= 6; ++w) {
                const uint32_t q = semaines.Contient(SemaineJumelle(w)) ? SemaineJumelle(w) : w;
                for (uint32_t P = 0; P < info.PlacesParSemaine; ++P) {
                    const int32_t attendu =
                        grille.Possible(w, P) ? seule.EvaluerPlace(cours, w, &masque, P, q) : 0;
                    ASSERT_EQ(grille.GetValeur(w, P), attendu) << numero << " week " << w << " place " << P;
                }
            }
        }
    }
    LibererTableOccupations();
}

// One scorer kept over evaluations keeps the scores of the day contents it met: after courses
// moved, after they were put back as a rollback leaves them, after the weights changed (scores
// too large to be kept among them) and the bounds narrowed, every (week, place) must still get
// what its own measure on the new picture gives.
TEST_F(EvaluationRessourceAleatoire, KeptScoresFollowTheRecordsAndTheSettings) {
    const TypeInfoGrilleCalcul info = PreparerGrilleEntiere();
    const TypeDomaine semaines = SemainesEssai({1, 2, 3, 4, 5, 6});
    std::mt19937 alea(7);
    const TEcoleAleatoire ecole = EcoleEtOptions(alea, 2);
    const uint32_t duree = 2;
    const uint32_t cours = UnCours(CoursSimple, 0, 0, duree);
    const TMasqueCours masque(std::vector<TypeDomaine>{CDomainePlein, SemainesEssai({1, 2, 5})});
    TContexteContraintesCours contexte(B, info);
    contexte.CoursAEvaluer.Numero = cours;
    contexte.CoursAEvaluer.Duree = duree;
    TValeursPlaces grille(info);

    TEvaluationRessource e(info.PlacesParSemaine, CDomainePlein, Professeur, 0);
    // The values of every resource's grid, each checked against the place's own measure.
    auto noter = [&] {
        std::vector<int32_t> valeurs;
        for (auto [genre, numero] : ecole.Ressources()) {
            e.Initialiser(genre, numero);
            e.AjouterIndisponibilitesRessource();
            e.AjouterOccupationDesCoursCousins();
            TEvaluationRessource seule = e;
            grille.Initialiser(&contexte, nullptr, CDomainePlein, false);
            e.Appliquer(grille, contexte, &masque, nullptr, semaines, duree, false);
            for (uint32_t w = 1; w <= 6; ++w) {
                const uint32_t q = semaines.Contient(SemaineJumelle(w)) ? SemaineJumelle(w) : w;
                for (uint32_t P = 0; P < info.PlacesParSemaine; ++P) {
                    const int32_t attendu = grille.Possible(w, P) ? seule.EvaluerPlace(cours, w, &masque, P, q) : 0;
                    EXPECT_EQ(grille.GetValeur(w, P), attendu) << numero << " week " << w << " place " << P;
                    if (grille.GetValeur(w, P) != attendu) return valeurs;
                    valeurs.push_back(attendu);
                }
            }
        }
        return valeurs;
    };
    const std::vector<int32_t> avant = noter();

    std::map<uint32_t, uint32_t> places;
    for (uint32_t c : ecole.Cours) {
        TypeCours x;
        B->XiCours()->LireArticle(c, x);
        if (x.Place >= info.PlacesParSemaine) continue;
        places[c] = x.Place;
        ModifierCours(c, [&](TypeCours& m) { m.Place = (m.Place + 1 + alea() % 12) % info.PlacesParSemaine; });
    }
    ASSERT_FALSE(places.empty());
    {
        SCOPED_TRACE("courses moved");
        EXPECT_NE(noter(), avant);
    }
    for (auto [c, place] : places) ModifierCours(c, [place = place](TypeCours& m) { m.Place = place; });
    {
        SCOPED_TRACE("courses put back");
        EXPECT_EQ(noter(), avant);
    }
    // Scores beyond the 16 bits a kept score takes.
    Calculateur()->SetOptionCalcul(Regroupement, 90000);
    Calculateur()->SetOptionCalcul(TrouProf, -41);
    {
        SCOPED_TRACE("weights changed");
        noter();
    }
    FixerBornesEvaluationRessource(4000000);
    {
        SCOPED_TRACE("bounds narrowed");
        noter();
    }
    LibererTableOccupations();
}

// Over the whole year a day content holds many weeks, written four at a time, or a few, written
// week by week; a place where some of its weeks are forbidden takes the others only. Every
// (week, place) must get what its own measure gives.
TEST_F(EvaluationRessourceAleatoire, AppliquerOverTheWholeYear) {
    const TypeInfoGrilleCalcul info = PreparerGrilleEntiere();
    std::mt19937 alea(31);
    const TEcoleAleatoire ecole = EcoleEtOptions(alea, 3);
    const uint32_t duree = 2;
    const uint32_t cours = UnCours(CoursSimple, 0, 0, duree);
    // The second offset over two runs of weeks: contents of many weeks and of a few.
    TypeDomaine quelques;
    for (uint32_t w = 20; w <= 24; ++w) quelques.AjouterSemaine(w);
    const TMasqueCours masque(std::vector<TypeDomaine>{CDomainePlein, CDomainePlein - quelques});
    TContexteContraintesCours contexte(B, info);
    contexte.CoursAEvaluer.Numero = cours;
    contexte.CoursAEvaluer.Duree = duree;
    TValeursPlaces grille(info);
    TEvaluationRessource e(info.PlacesParSemaine, CDomainePlein, Professeur, 0);
    for (auto [genre, numero] : ecole.Ressources()) {
        e.Initialiser(genre, numero);
        e.AjouterIndisponibilitesRessource();
        e.AjouterOccupationDesCoursCousins();
        TEvaluationRessource seule = e;
        grille.Initialiser(&contexte, nullptr, CDomainePlein, false);
        for (uint32_t k = 0; k < 12; ++k)
            grille.InterdirePlace(1 + uint32_t(alea() % 52), uint32_t(alea() % info.PlacesParSemaine), DiagOccupe,
                                  DiagnoPourCours, false, {}, 0, 0);
        e.Appliquer(grille, contexte, &masque, nullptr, CDomainePlein, duree, false);
        for (uint32_t w = 1; w <= 52; ++w) {
            const uint32_t j = SemaineJumelle(w);
            const uint32_t q = CDomainePlein.Contient(j) ? j : w;
            for (uint32_t P = 0; P < info.PlacesParSemaine; ++P) {
                const int32_t attendu = grille.Possible(w, P) ? seule.EvaluerPlace(cours, w, &masque, P, q) : 0;
                ASSERT_EQ(grille.GetValeur(w, P), attendu) << numero << " week " << w << " place " << P;
            }
        }
    }
    LibererTableOccupations();
}

// A scorer kept over evaluations takes a resource's day contents, with their scores, from one
// of its last scorings when the picture, the course's span and the weeks are those of then. After
// each change between two scorings, every (week, place) must still get what its own measure on
// the new picture gives, the second scoring forbidding other places than the first.
TEST_F(EvaluationRessourceAleatoire, KeptPlansFollowEachChangeBetweenTwoScorings) {
    const TypeInfoGrilleCalcul info = PreparerGrilleEntiere();
    const uint32_t duree = 2;
    const TMasqueCours large(std::vector<TypeDomaine>{CDomainePlein, SemainesEssai({1, 2, 5})});
    const TMasqueCours etroit(std::vector<TypeDomaine>{SemainesEssai({1, 3, 4}), SemainesEssai({1, 2, 5})});
    struct TypeEvaluee {
        const TMasqueCours* Masque;
        TypeDomaine Semaines;
    };
    TXiRelationCoursRessource* liens = B->XiRelationCoursRessource();
    // Every third placed course, or link, of the school.
    auto parTrois = [](const std::vector<uint32_t>& A) {
        std::vector<uint32_t> r;
        for (size_t i = 0; i < A.size(); i += 3) r.push_back(A[i]);
        return r;
    };
    struct TypeCas {
        const char* Nom;
        std::function<void(const TEcoleAleatoire&, std::mt19937&, TypeEvaluee&)> Changer;
    };
    const std::vector<TypeCas> cas = {
        {"nothing", [](const TEcoleAleatoire&, std::mt19937&, TypeEvaluee&) {}},
        {"courses placed",
         [&](const TEcoleAleatoire& AEcole, std::mt19937& AAlea, TypeEvaluee&) {
             for (uint32_t c : parTrois(AEcole.Cours))
                 ModifierCours(c, [&](TypeCours& m) {
                     m.Etat = Pose;
                     m.Place = uint32_t(AAlea() % info.PlacesParSemaine);
                 });
         }},
        {"courses moved",
         [&](const TEcoleAleatoire& AEcole, std::mt19937& AAlea, TypeEvaluee&) {
             for (uint32_t c : parTrois(AEcole.Cours))
                 ModifierCours(c, [&](TypeCours& m) {
                     m.Place = (m.Place + 1 + uint32_t(AAlea() % 12)) % info.PlacesParSemaine;
                 });
         }},
        {"courses taken off",
         [&](const TEcoleAleatoire& AEcole, std::mt19937&, TypeEvaluee&) {
             for (uint32_t c : parTrois(AEcole.Cours)) ModifierCours(c, [](TypeCours& m) { m.Etat = APoser; });
         }},
        {"links added",
         [&](const TEcoleAleatoire& AEcole, std::mt19937& AAlea, TypeEvaluee&) {
             for (auto [genre, numero] : AEcole.Ressources())
                 Lien(AEcole.Cours[AAlea() % AEcole.Cours.size()], genre, numero);
         }},
        {"links removed",
         [&](const TEcoleAleatoire&, std::mt19937&, TypeEvaluee&) {
             std::vector<uint32_t> l;
             for (uint32_t n = 1; n < 4096; ++n)
                 if (liens->Existe(n)) l.push_back(n);
             for (uint32_t n : parTrois(l)) liens->Supprimer(n);
         }},
        {"wishes and unavailabilities added",
         [&](const TEcoleAleatoire& AEcole, std::mt19937& AAlea, TypeEvaluee&) {
             for (auto [genre, numero] : AEcole.Ressources()) {
                 const uint32_t debut = uint32_t(AAlea() % info.PlacesParSemaine);
                 Dispo(GenreRessourceEnGenreArticleDispo(genre), numero, AAlea() % 2 ? GD_Voeu : GD_IndisponibiliteDure,
                       debut, debut + uint32_t(AAlea() % 3));
             }
         }},
        {"the course over other weeks", [&](const TEcoleAleatoire&, std::mt19937&, TypeEvaluee& AEvaluee) { AEvaluee.Masque = &etroit; }},
        {"other twins", [](const TEcoleAleatoire&, std::mt19937&, TypeEvaluee& AEvaluee) { AEvaluee.Semaines = SemainesEssai({1, 2, 3, 5}); }},
        // The same weeks evaluated, the twins paired otherwise (1 with 4, 2 with 3).
        {"another table of twins",
         [](const TEcoleAleatoire&, std::mt19937&, TypeEvaluee&) {
             g_semainesJumelles[0] = 4;
             g_semainesJumelles[3] = 1;
             g_semainesJumelles[1] = 3;
             g_semainesJumelles[2] = 2;
         }},
    };
    // The table of twins as the school computed it, put back after each case.
    struct TRemiseJumelles {
        const std::array<uint32_t, 52> Avant = g_semainesJumelles;
        ~TRemiseJumelles() { g_semainesJumelles = Avant; }
    };
    uint32_t graine = 20;
    for (const TypeCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        const TRemiseJumelles remise;
        std::mt19937 alea(++graine);
        const TEcoleAleatoire ecole = EcoleEtOptions(alea, 2);
        const uint32_t cours = UnCours(CoursSimple, 0, 0, duree);
        TContexteContraintesCours contexte(B, info);
        contexte.CoursAEvaluer.Numero = cours;
        contexte.CoursAEvaluer.Duree = duree;
        TValeursPlaces grille(info);
        TEvaluationRessource e(info.PlacesParSemaine, CDomainePlein, Professeur, 0);
        TypeEvaluee evaluee{&large, SemainesEssai({1, 2, 3, 4, 5, 6})};
        // Each resource scored, a place forbidden in a week that differs from one pass to the next.
        auto noter = [&](uint32_t APasse) {
            for (auto [genre, numero] : ecole.Ressources()) {
                e.Initialiser(genre, numero);
                e.AjouterIndisponibilitesRessource();
                e.AjouterOccupationDesCoursCousins();
                TEvaluationRessource seule = e;
                grille.Initialiser(&contexte, nullptr, CDomainePlein, false);
                grille.InterdirePlace(1 + APasse, 3 + 7 * APasse, DiagOccupe, DiagnoPourCours, false, {}, 0, 0);
                e.Appliquer(grille, contexte, evaluee.Masque, nullptr, evaluee.Semaines, duree, false);
                for (uint32_t w = 1; w <= 6; ++w) {
                    const uint32_t j = SemaineJumelle(w);
                    const uint32_t q = evaluee.Semaines.Contient(j) ? j : w;
                    for (uint32_t P = 0; P < info.PlacesParSemaine; ++P) {
                        const int32_t attendu = evaluee.Semaines.Contient(w) && grille.Possible(w, P)
                                                    ? seule.EvaluerPlace(cours, w, evaluee.Masque, P, q)
                                                    : 0;
                        ASSERT_EQ(grille.GetValeur(w, P), attendu) << numero << " week " << w << " place " << P;
                    }
                }
            }
        };
        noter(0);
        c.Changer(ecole, alea, evaluee);
        {
            SCOPED_TRACE("after the change");
            noter(1);
        }
        {
            SCOPED_TRACE("once more");
            noter(2);
        }
    }
    LibererTableOccupations();
}

// A scoring that takes a plan again makes the writes it made with it the time before while the
// grid's impossible weeks are those of then. Each pass below scores every resource three times
// in a row (the plan made; taken, its writes noted; taken, its writes made again) on a grid
// prepared alike, the passes differing from the one before by what the grid holds; every
// (week, place) must get what its own measure gives.
TEST_F(EvaluationRessourceAleatoire, KeptWritesFollowTheGridTheyWereMadeOver) {
    const TypeInfoGrilleCalcul info = PreparerGrilleEntiere();
    std::mt19937 alea(41);
    const TEcoleAleatoire ecole = EcoleEtOptions(alea, 2);
    const uint32_t duree = 2;
    const uint32_t cours = UnCours(CoursSimple, 0, 0, duree);
    const TMasqueCours masque(std::vector<TypeDomaine>{CDomainePlein, SemainesEssai({1, 2, 5})});
    const TypeDomaine evaluees = SemainesEssai({1, 2, 3, 4, 5, 6});
    // The (week, place) pairs forbidden; the bounds of the evaluation (0, 0: none); whether every
    // layer of the grid is taken, and whether a value near the end is written at place 0 of week
    // 6, before the scoring.
    struct TypePasse {
        const char* Nom;
        std::vector<std::pair<uint32_t, uint32_t>> Interdites;
        int32_t BorneInf = 0, BorneSup = 0;
        bool CouchesPrises = false, ValeurGrande = false;
    };
    const std::vector<std::pair<uint32_t, uint32_t>> premieres = {{1, 3}, {2, 3}, {5, 14}, {3, 22}, {6, 22}};
    std::vector<std::pair<uint32_t, uint32_t>> autreSemaine = premieres;
    autreSemaine[1].first = 4;
    std::vector<std::pair<uint32_t, uint32_t>> autrePlace = autreSemaine;
    autrePlace.push_back({2, 37});
    const std::vector<TypePasse> passes = {
        {"first", premieres},
        {"the same grid", premieres},
        {"a place forbidden in another week", autreSemaine},
        {"a place forbidden that was open", autrePlace},
        {"narrower bounds", autrePlace, -40, 25},
        {"the bounds back", autrePlace},
        {"every layer taken", autrePlace, 0, 0, true},
        {"a value near the end", autrePlace, 0, 0, false, true},
        {"nothing forbidden", {}},
    };
    constexpr int32_t CGrande = int32_t(1) << 30;
    TContexteContraintesCours contexte(B, info);
    contexte.CoursAEvaluer.Numero = cours;
    contexte.CoursAEvaluer.Duree = duree;
    TValeursPlaces grille(info);
    TEvaluationRessource e(info.PlacesParSemaine, CDomainePlein, Professeur, 0);
    for (const TypePasse& passe : passes) {
        SCOPED_TRACE(passe.Nom);
        if (passe.BorneInf == 0 && passe.BorneSup == 0) {
            FixerBornesEvaluationRessource(0);
        } else {
            BorneInfEvaluationRessource = passe.BorneInf;
            BorneSupEvaluationRessource = passe.BorneSup;
        }
        for (uint32_t fois = 0; fois < 3; ++fois)
            for (auto [genre, numero] : ecole.Ressources()) {
                e.Initialiser(genre, numero);
                e.AjouterIndisponibilitesRessource();
                e.AjouterOccupationDesCoursCousins();
                TEvaluationRessource seule = e;
                grille.Initialiser(&contexte, nullptr, CDomainePlein, false);
                for (auto [semaine, place] : passe.Interdites)
                    grille.InterdirePlace(semaine, place, DiagOccupe, DiagnoPourCours, false, {}, 0, 0);
                if (passe.CouchesPrises)
                    for (uint32_t w = 1; grille.CoucheEcritureDirecte(SemainesEssai({w, w % 52 + 1}).Bits()) !=
                                         TValeursPlaces::CAucuneCouche;
                         ++w) {
                    }
                if (passe.ValeurGrande) grille.IncrementerPlaceSansTrace(SemainesEssai({6}).Bits(), 0, CGrande);
                e.Appliquer(grille, contexte, &masque, nullptr, evaluees, duree, false);
                for (uint32_t w = 1; w <= 6; ++w) {
                    const uint32_t j = SemaineJumelle(w);
                    const uint32_t q = evaluees.Contient(j) ? j : w;
                    for (uint32_t P = 0; P < info.PlacesParSemaine; ++P) {
                        int32_t attendu = grille.Possible(w, P) ? seule.EvaluerPlace(cours, w, &masque, P, q) : 0;
                        if (passe.ValeurGrande && w == 6 && P == 0) attendu += CGrande;
                        ASSERT_EQ(grille.GetValeur(w, P), attendu)
                            << numero << " time " << fois << " week " << w << " place " << P;
                    }
                }
            }
    }
    LibererTableOccupations();
}

} // namespace
