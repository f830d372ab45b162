// The occupation picture of a resource: one course occurrence in a day record (zones, isolation,
// the reserved lunch break), the day measures, marks spread over days, the picture built from a
// base, and a model check of the day records against a recomputation on random small schools.

#include "engine/occupation/WinOccupationRessource.h"

#include "engine/tests/BaseMoteurEssai.h"
#include "engine/tests/EcoleAleatoireEssai.h"
#include "engine/tests/SemainesEssai.h"
#include "queries/schema/BaseXiBrv.h"

#include <algorithm>
#include <bit>
#include <random>
#include <vector>

namespace {

// Ten one-place sequences a day, Monday to Friday; the lunch break is places 4 and 5.
class OccupationRessource : public BaseMoteurEssai {
protected:
    void SetUp() override {
        BaseMoteurEssai::SetUp();
        DemiPension(true, 4, 6);
        G_DiagnosticsInactifsCalcul = {};
    }
    void TearDown() override {
        G_DiagnosticsInactifsCalcul = {};
        BaseMoteurEssai::TearDown();
    }
    void DemiPension(bool AActive, uint32_t ADebut, uint32_t AFin) {
        TypeDemiPension dp;
        dp.FActivation = AActive;
        dp.FDebutDemiPension = ADebut;
        dp.FFinDemiPension = AFin;
        B->ParametresGrille()->ChargerDemiPension(dp);
        B->ParametresGrille()->ChargerJoursConcernesDemiPension({true, true, true, true, true, false, false});
    }
    // A picture of no resource over the weeks: the grid read, every day free.
    static TOccupationRessource Vide(const TypeDomaine& ADomaine = CDomainePlein) {
        return TOccupationRessource(50, ADomaine, Professeur, 0);
    }
    // A placed course of the resource.
    uint32_t CoursPose(TypeGenreRessource AGenre, uint32_t ARessource, uint32_t APlace, uint32_t ADuree,
                       const TypeDomaine& ALien = CDomainePlein, TypeEtatCours AEtat = Pose) {
        const uint32_t c = UnCours(CoursSimple, 0, APlace, ADuree);
        ModifierCours(c, [&](TypeCours& x) { x.Etat = AEtat; });
        Lien(c, AGenre, ARessource, ALien);
        return c;
    }
};

using TypePlaces = std::vector<uint32_t>;

TypePlaces PlacesDe(const TypeEnsemblePlacesJour& AEnsemble) {
    TypePlaces v;
    for (uint8_t p : AEnsemble) v.push_back(p);
    return v;
}

TEST_F(OccupationRessource, OneCourseCountsInTheZonesItTouches) {
    struct Cas {
        const char* Nom;
        uint32_t Debut, Fin;
        std::array<int32_t, 3> NBCours;
        std::array<bool, 3> CoursIsole;
    };
    const Cas cas[] = {
        {"through the lunch break", 3, 6, {1, 1, 1}, {false, false, false}},
        {"inside the lunch break", 4, 5, {0, 1, 0}, {false, false, false}},
        {"into the lunch break", 2, 4, {1, 1, 0}, {false, false, false}},
        {"one short morning course", 1, 1, {1, 0, 0}, {true, false, false}},
        {"one short afternoon course", 8, 8, {0, 0, 1}, {false, false, true}},
        {"two sequences are never isolated", 1, 2, {1, 0, 0}, {false, false, false}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TOccupationRessource o = Vide();
        o.AjouterOccupation(20 + c.Debut, 20 + c.Fin, 1, SemainesEssai({3}), false);
        const TypeOccupationParJour r = o.GetOccupationJour(3, 2);
        EXPECT_EQ(r.NBCours, c.NBCours);
        EXPECT_EQ(r.CoursIsole, c.CoursIsole);
        TypePlaces attendues;
        for (uint32_t p = c.Debut; p <= c.Fin; ++p) attendues.push_back(p);
        EXPECT_EQ(PlacesDe(r.PlacesOccupees), attendues);
        EXPECT_EQ(o.GetOccupationJour(4, 2), TypeOccupationParJour{});
    }
}

TEST_F(OccupationRessource, IsolationFollowsTheCoursesOfTheDay) {
    TOccupationRessource o = Vide();
    const TypeDomaine s = SemainesEssai({1});
    o.AjouterOccupation(1, 1, 1, s, false);
    o.AjouterOccupation(8, 8, 2, s, false);
    EXPECT_EQ(o.GetOccupationJour(1, 0).CoursIsole, (std::array<bool, 3>{true, false, true}));
    o.AjouterOccupation(3, 3, 3, s, false); // a second morning course
    EXPECT_EQ(o.GetOccupationJour(1, 0).CoursIsole, (std::array<bool, 3>{false, false, true}));
    o.AjouterOccupation(5, 5, 4, s, false); // a lunch-break course ends every isolation
    EXPECT_EQ(o.GetOccupationJour(1, 0).CoursIsole, (std::array<bool, 3>{false, false, false}));
    EXPECT_EQ(o.GetOccupationJour(1, 0).NBCours, (std::array<int32_t, 3>{2, 1, 1}));
}

TEST_F(OccupationRessource, TeachingMorningAndAfternoonOfALunchDayReservesTheLunchBreak) {
    struct Cas {
        const char* Nom;
        bool Active;
        uint32_t Jour;
        TypePlaces Indisponible, Voeu;
    };
    const Cas cas[] = {
        {"lunch managed", true, 0, {4, 5}, {3}},
        {"lunch not managed", false, 0, {}, {3, 4, 5}},
        {"a day without lunch", true, 5, {}, {3, 4, 5}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        DemiPension(c.Active, 4, 6);
        TOccupationRessource o = Vide();
        const uint32_t j = c.Jour * 10;
        o.AjouterVoeu(j + 3, j + 5, CDomainePlein);
        o.AjouterOccupation(j + 1, j + 1, 1, CDomainePlein, false);
        EXPECT_TRUE(o.GetOccupationJour(7, c.Jour).Indisponible.Empty()) << "the morning alone";
        o.AjouterOccupation(j + 7, j + 8, 2, CDomainePlein, false);
        const TypeOccupationParJour r = o.GetOccupationJour(7, c.Jour);
        EXPECT_EQ(PlacesDe(r.Indisponible), c.Indisponible);
        EXPECT_EQ(PlacesDe(r.Voeu), c.Voeu);
    }
}

TEST_F(OccupationRessource, FreeHalfDaysAndUselessDuration) {
    struct Cas {
        const char* Nom;
        std::vector<std::pair<uint32_t, uint32_t>> Cours;
        TypePlaces Indisponibles;
        uint32_t DJLibres, DJLibresSansMatin, DureeInutile;
    };
    const Cas cas[] = {
        {"an empty day", {}, {}, 2, 1, 0},
        {"a lunch-time course", {{4, 4}}, {}, 1, 1, 1},
        {"a morning course", {{1, 1}}, {3}, 1, 1, 2},
        {"morning and afternoon", {{0, 0}, {9, 9}}, {}, 0, 0, 6},
        {"from morning to evening", {{3, 6}}, {}, 0, 0, 6},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        DemiPension(false, 4, 6);
        TOccupationRessource o = Vide();
        for (auto [debut, fin] : c.Cours) o.AjouterOccupation(debut, fin, 1, CDomainePlein, false);
        for (uint32_t p : c.Indisponibles) o.AjouterIndisponibilite(p, p, CDomainePlein);
        const TypeOccupationParJour r = o.GetOccupationJour(1, 0);
        EXPECT_EQ(r._JourLibre(), c.Cours.empty());
        EXPECT_EQ(r.DJLibres(false, false), c.DJLibres);
        EXPECT_EQ(r.DJLibres(true, false), c.DJLibresSansMatin);
        EXPECT_EQ(r.GetDureeInutile(), c.DureeInutile);
    }
}

TEST_F(OccupationRessource, MarksSpreadOverTheDaysAndStayInsideThePicture) {
    TOccupationRessource o = Vide(SemainesEssai({2, 3}));
    TypeDomaine semaines = SemainesEssai({1, 2});
    semaines.AjouterSemaine(0);
    semaines.AjouterSemaine(53);
    o.AjouterIndisponibilite(8, 12, semaines);
    EXPECT_EQ(PlacesDe(o.GetOccupationJour(2, 0).Indisponible), (TypePlaces{8, 9}));
    EXPECT_EQ(PlacesDe(o.GetOccupationJour(2, 1).Indisponible), (TypePlaces{0, 1, 2}));
    for (uint32_t w : {1u, 3u}) EXPECT_TRUE(o.GetOccupationJour(w, 0).Indisponible.Empty()) << w;

    // Past the last day of the week, inverted ranges, no week: nothing, and no crash.
    o.AjouterIndisponibiliteSouple(65, 80, CDomainePlein);
    EXPECT_EQ(PlacesDe(o.GetOccupationJour(3, 6).IndispoSouple), (TypePlaces{5, 6, 7, 8, 9}));
    o.AjouterVoeu(5, 4, CDomainePlein);
    o.AjouterVoeu(1, 2, TypeDomaine());
    o.AjouterOccupation(75, 75, 1, CDomainePlein, false);
    o.AjouterOccupation(6, 5, 1, CDomainePlein, false);
    for (uint32_t w = 1; w <= 52; ++w)
        for (uint32_t j = 0; j < 7; ++j) {
            EXPECT_TRUE(o.GetOccupationJour(w, j).Voeu.Empty());
            EXPECT_TRUE(o.GetOccupationJour(w, j).PlacesOccupees.Empty());
        }
    // A course running past its day stops at the day's end.
    o.AjouterOccupation(28, 31, 1, CDomainePlein, false);
    EXPECT_EQ(PlacesDe(o.GetOccupationJour(2, 2).PlacesOccupees), (TypePlaces{8, 9}));
    EXPECT_TRUE(o.GetOccupationJour(2, 3).PlacesOccupees.Empty());
    EXPECT_EQ(o.GetOccupationJour(0, 0), TypeOccupationParJour{});
    EXPECT_EQ(o.GetOccupationJour(2, 7), TypeOccupationParJour{});
}

// Weeks grouped together on a day hold equal records that day, whatever the marks and
// courses written over which weeks; the groups split the 52 weeks; emptying joins them again.
TEST_F(OccupationRessource, WeeksGroupedOnADayHoldEqualRecords) {
    std::mt19937 alea(5);
    for (int essai = 0; essai < 20; ++essai) {
        TOccupationRessource o = Vide();
        for (int k = 0; k < 30; ++k) {
            TypeDomaine semaines;
            for (uint32_t w = 1; w <= 52; ++w)
                if (alea() % 3 == 0) semaines.AjouterSemaine(w);
            const uint32_t debut = alea() % 50, fin = debut + alea() % 12;
            switch (alea() % 4) {
            case 0: o.AjouterOccupation(debut, fin, 1, semaines, false); break;
            case 1: o.AjouterVoeu(debut, fin, semaines); break;
            case 2: o.AjouterIndisponibilite(debut, fin, semaines); break;
            default: o.AjouterIndisponibiliteSouple(debut, fin, semaines); break;
            }
        }
        for (uint32_t j = 0; j < 7; ++j) {
            const TypeGroupesSemainesJour& g = o.GroupesSemaines(j);
            uint64_t toutes = 0;
            for (uint32_t k = 0; k < g.Nombre; ++k) {
                ASSERT_NE(g.Semaines[k], 0u);
                EXPECT_EQ(toutes & g.Semaines[k], 0u);
                toutes |= g.Semaines[k];
                const uint32_t premiere = uint32_t(std::countr_zero(g.Semaines[k]));
                for (uint64_t b = g.Semaines[k]; b; b &= b - 1) {
                    const uint32_t w = uint32_t(std::countr_zero(b));
                    EXPECT_EQ(g.Groupe[w], k);
                    EXPECT_EQ(o.GetOccupationJour(w, j), o.GetOccupationJour(premiere, j)) << "day " << j << " week " << w;
                }
            }
            EXPECT_EQ(toutes, ((uint64_t(1) << 53) - 1) & ~uint64_t(1));
        }
        // Started again, the picture holds nothing of what was written.
        o.Initialiser(Professeur, 0);
        for (uint32_t j = 0; j < 7; ++j) {
            EXPECT_EQ(o.GroupesSemaines(j).Nombre, 1u);
            for (uint32_t w = 1; w <= 52; ++w) ASSERT_EQ(o.GetOccupationJour(w, j), TypeOccupationParJour{});
        }
    }
}

// The writes are noted and applied to the records when they are read. A picture read only at the
// end must hold what one read after every write holds, below the list's limit and beyond it
// (the noted writes applied first, then the later ones at once); the list tells the writes in
// order until the limit, then nothing, and a picture emptied notes again from the start.
TEST_F(OccupationRessource, WritesReadLaterGiveTheRecordsOfWritesReadAtOnce) {
    std::mt19937 alea(8);
    for (uint32_t ecritures : {3u, TOccupationRessource::CEcrituresNotees, TOccupationRessource::CEcrituresNotees + 40}) {
        SCOPED_TRACE(ecritures);
        TOccupationRessource tardive = Vide(), immediate = Vide();
        std::vector<TOccupationRessource::TypeEcriture> notees;
        for (uint32_t k = 0; k < ecritures; ++k) {
            TypeDomaine semaines;
            for (uint32_t w = 1; w <= 52; ++w)
                if (alea() % 3 == 0) semaines.AjouterSemaine(w);
            semaines.AjouterSemaine(1 + alea() % 52);
            const uint32_t debut = alea() % 50, fin = debut + alea() % 12;
            const uint32_t genre = alea() % 4;
            for (TOccupationRessource* o : {&tardive, &immediate}) switch (genre) {
                case 0: o->AjouterOccupation(debut, fin, 1, semaines, false); break;
                case 1: o->AjouterVoeu(debut, fin, semaines); break;
                case 2: o->AjouterIndisponibilite(debut, fin, semaines); break;
                default: o->AjouterIndisponibiliteSouple(debut, fin, semaines); break;
                }
            notees.push_back({semaines.Semaines(), genre, debut, fin});
            immediate.GetOccupationJour(1, 0);
        }
        if (ecritures <= TOccupationRessource::CEcrituresNotees) {
            ASSERT_TRUE(tardive.EcrituresNotees());
            EXPECT_TRUE(std::equal(notees.begin(), notees.end(), tardive.Ecritures().begin(), tardive.Ecritures().end()));
        } else {
            EXPECT_FALSE(tardive.EcrituresNotees());
            EXPECT_TRUE(tardive.Ecritures().empty());
        }
        for (uint32_t j = 0; j < 7; ++j)
            for (uint32_t w = 1; w <= 52; ++w)
                ASSERT_EQ(tardive.GetOccupationJour(w, j), immediate.GetOccupationJour(w, j)) << "day " << j << " week " << w;
        tardive.Initialiser(Professeur, 0);
        EXPECT_TRUE(tardive.EcrituresNotees());
        EXPECT_TRUE(tardive.Ecritures().empty());
        tardive.AjouterVoeu(2, 3, CDomainePlein);
        ASSERT_EQ(tardive.Ecritures().size(), 1u);
        EXPECT_EQ(PlacesDe(tardive.GetOccupationJour(5, 0).Voeu), (TypePlaces{2, 3}));
        EXPECT_EQ(PlacesDe(tardive.GetOccupationJour(5, 0).Indisponible), TypePlaces{});
    }
}

TEST_F(OccupationRessource, ZonesOfTheDayFollowTheLunchBreak) {
    const TOccupationRessource o = Vide();
    EXPECT_EQ(o.PlacesZones(), (TypePlacesZone{{{0, 3}, {4, 5}, {6, 10}}}));
    DemiPension(false, 0, 0);
    EXPECT_EQ(Vide().PlacesZones(), (TypePlacesZone{{{0, 0}, {0, 0}, {0, 10}}}));
}

TEST_F(OccupationRessource, ATeacherIsPicturedByItsAvailabilitiesAndPlacedCourses) {
    const uint32_t p = Prof(), autre = Prof();
    Dispo(GA_Professeur, p, GD_Voeu, 0, 1, Semaines(1, 10));
    Dispo(GA_Professeur, p, GD_IndisponibiliteSouple, 12, 12);
    Dispo(GA_Professeur, p, GD_IndisponibiliteDure, 19, 21, Semaines(5, 5));
    Dispo(GA_Professeur, p, GD_Priorite1, 30, 39);
    Dispo(GA_Professeur, autre, GD_IndisponibiliteDure, 2, 2);
    CoursPose(Professeur, p, 2, 2, Semaines(1, 20));
    CoursPose(Professeur, p, 13, 1, CDomainePlein, Impose);
    CoursPose(Professeur, p, 14, 1, CDomainePlein, APoser);
    CoursPose(Professeur, p, 15, 1, CDomainePlein, EnEchec);
    const uint32_t remplacement = CoursPose(Professeur, p, 16, 1);
    ModifierCours(remplacement, [](TypeCours& c) { c.StatutCours = EnseignementRemplacement; });
    const uint32_t semainesCours = CoursPose(Professeur, p, 17, 1);
    ModifierCours(semainesCours, [](TypeCours& c) { c.DomaineCours = Semaines(9, 12); });
    // A father is not pictured; its children are, at the father's place plus their offset.
    const uint32_t pere = CoursPose(Professeur, p, 30, 4);
    ModifierCours(pere, [](TypeCours& c) { c.Parente = CoursPere; });
    const uint32_t fils = UnCours(CoursFils, pere, 2, 1);
    ModifierCours(fils, [](TypeCours& c) { c.Etat = Pose; });
    Lien(fils, Professeur, p);
    ASSERT_TRUE(B->XiProfesseur()->GestionCourant()->Acceder(autre));

    const TOccupationRessource o(50, Semaines(5, 10), Professeur, p);
    EXPECT_EQ(o.NumeroRessource(), p);
    EXPECT_TRUE(o.AvecIndispoSouples());
    EXPECT_EQ(B->XiProfesseur()->GestionCourant()->NumeroArticleCourant(), autre);
    const TypeOccupationParJour j0 = o.GetOccupationJour(5, 0), j1 = o.GetOccupationJour(5, 1),
                                j2 = o.GetOccupationJour(5, 2), j3 = o.GetOccupationJour(5, 3);
    EXPECT_EQ(PlacesDe(j0.Voeu), (TypePlaces{0, 1}));
    EXPECT_EQ(PlacesDe(j0.PlacesOccupees), (TypePlaces{2, 3}));
    EXPECT_TRUE(j0.Indisponible.Empty()) << "another teacher's";
    EXPECT_EQ(PlacesDe(j1.Indisponible), (TypePlaces{9}));
    EXPECT_EQ(PlacesDe(j1.IndispoSouple), (TypePlaces{2}));
    EXPECT_EQ(PlacesDe(j1.PlacesOccupees), (TypePlaces{3}));
    EXPECT_EQ(PlacesDe(j2.Indisponible), (TypePlaces{0, 1}));
    EXPECT_TRUE(j2.PlacesOccupees.Empty()) << "courses not placed, failed or replacing";
    EXPECT_EQ(PlacesDe(j3.PlacesOccupees), (TypePlaces{2}));
    EXPECT_TRUE(o.GetOccupationJour(6, 1).Indisponible.Empty());
    EXPECT_EQ(PlacesDe(o.GetOccupationJour(9, 1).PlacesOccupees), (TypePlaces{3, 7}));
    EXPECT_EQ(PlacesDe(o.GetOccupationJour(9, 1).Indisponible), (TypePlaces{4, 5})) << "the lunch break";
    EXPECT_TRUE(o.GetOccupationJour(11, 0).Voeu.Empty()) << "outside the picture's weeks";

    // The zone summaries of the week and of the year.
    const TypeOccupationHebdomadaireParZone semaine = o.OccupationHebdomadaireParZone(5);
    EXPECT_EQ(semaine[ZMatin], (TypeJoursSemaine{0, 1, 3}));
    EXPECT_TRUE(semaine[ZDemiPension].Empty());
    EXPECT_EQ(o.OccupationHebdomadaireParZone(Semaines(4, 9))[ZApresMidi], TypeJoursSemaine{1});
    const TypeOccupationAnnuelleParZone annee = o.OccupationAnnuelleParZone();
    EXPECT_EQ(annee[(5 - 1) * 3 + ZMatin], (TypeJoursSemaine{0, 1, 3}));
    EXPECT_TRUE(annee[(4 - 1) * 3 + ZMatin].Empty());
    EXPECT_EQ(annee[(9 - 1) * 3 + ZApresMidi], TypeJoursSemaine{1});
    EXPECT_TRUE(o.OccupationAnnuelleParZone(Semaines(6, 6))[(5 - 1) * 3 + ZMatin].Empty());
}

TEST_F(OccupationRessource, AClassPartIsPicturedByItsClass) {
    const uint32_t classe = UneClasse(), partie = Partie(classe), autre = UneClasse();
    Dispo(GA_Classe, classe, GD_IndisponibiliteDure, 0, 0);
    CoursPose(Classe, classe, 1, 1);
    CoursPose(PartieDivision, partie, 2, 1);
    ASSERT_TRUE(B->XiClasse()->GestionCourant()->Acceder(autre));
    const TOccupationRessource o(50, CDomainePlein, PartieDivision, partie);
    EXPECT_EQ(o.GenreRessource(), Classe);
    EXPECT_EQ(o.NumeroRessource(), classe);
    EXPECT_EQ(PlacesDe(o.GetOccupationJour(1, 0).Indisponible), TypePlaces{0});
    EXPECT_EQ(PlacesDe(o.GetOccupationJour(1, 0).PlacesOccupees), TypePlaces{1});
    EXPECT_EQ(B->XiClasse()->GestionCourant()->NumeroArticleCourant(), autre);
}

TEST_F(OccupationRessource, NoResourceOrAMissingOneLeavesEveryDayFree) {
    const uint32_t p = Prof();
    CoursPose(Professeur, p, 1, 1);
    for (uint32_t numero : {0u, 999u}) {
        const TOccupationRessource o(50, CDomainePlein, Professeur, numero);
        EXPECT_FALSE(o.AvecIndispoSouples());
        for (uint32_t w = 1; w <= 52; ++w)
            for (uint32_t j = 0; j < 7; ++j) ASSERT_EQ(o.GetOccupationJour(w, j), TypeOccupationParJour{}) << numero;
    }
}

TEST_F(OccupationRessource, AGroupTakesNoTeachersAvailabilities) {
    const uint32_t g = UnGroupe();
    Dispo(GA_Professeur, g, GD_IndisponibiliteDure, 0, 0); // a teacher's row under the group's number
    CoursPose(Groupe, g, 1, 1);
    const TOccupationRessource o(50, CDomainePlein, Groupe, g);
    EXPECT_TRUE(o.GetOccupationJour(1, 0).Indisponible.Empty());
    EXPECT_EQ(PlacesDe(o.GetOccupationJour(1, 0).PlacesOccupees), TypePlaces{1});
}

TEST_F(OccupationRessource, SoftUnavailabilitiesCountUnlessTheirDiagnosticIsSwitchedOff) {
    struct Cas {
        TypeGenreRessource Genre;
        TypeDiagnostic Diagnostic;
    };
    const Cas cas[] = {{Professeur, DiagIndisponibiliteSoupleProf},
                       {Salle, DiagIndisponibiliteSoupleSalle},
                       {Classe, DiagIndisponibiliteSoupleClasse},
                       {PartieDivision, DiagIndisponibiliteSoupleClasse},
                       {Groupe, DiagIndisponibiliteSoupleClasse}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(int(c.Genre));
        TOccupationRessource o = Vide();
        G_DiagnosticsInactifsCalcul = {DiagIndisponibiliteSoupleCours};
        o.Initialiser(c.Genre, 3);
        EXPECT_TRUE(o.AvecIndispoSouples());
        EXPECT_EQ(o.NumeroRessource(), 3u);
        G_DiagnosticsInactifsCalcul.Include(c.Diagnostic);
        o.Initialiser(c.Genre, 3);
        EXPECT_FALSE(o.AvecIndispoSouples());
    }
}

TEST_F(OccupationRessource, CousinsAddTheCoursesOfTiedResources) {
    const uint32_t classe = UneClasse(), partie = Partie(classe), autre = UneClasse();
    Dispo(GA_Classe, classe, GD_Voeu, 5, 5);
    CoursPose(Classe, classe, 1, 1);
    CoursPose(PartieDivision, partie, 2, 1, Semaines(1, 3));
    CoursPose(Classe, autre, 3, 1);
    const uint32_t pere = CoursPose(PartieDivision, partie, 6, 1);
    ModifierCours(pere, [](TypeCours& c) { c.Parente = CoursPere; });
    ASSERT_TRUE(B->XiClasse()->GestionCourant()->Acceder(classe));

    TOccupationRessource o(50, Semaines(2, 5), Professeur, 0);
    o.Initialiser(Classe, 0);
    EXPECT_EQ(o.NumeroRessource(), classe);
    o.AjouterIndisponibilitesRessource();
    o.AjouterOccupationDesCoursCousins();
    EXPECT_EQ(PlacesDe(o.GetOccupationJour(2, 0).PlacesOccupees), (TypePlaces{1, 2}));
    EXPECT_EQ(PlacesDe(o.GetOccupationJour(4, 0).PlacesOccupees), (TypePlaces{1}));
    EXPECT_EQ(PlacesDe(o.GetOccupationJour(4, 0).Voeu), (TypePlaces{5}));
    EXPECT_EQ(o.GetOccupationJour(1, 0), TypeOccupationParJour{});
}

// Model check ---------------------------------------------------------------------------------

// Random small schools of the shared generator, with course states, replacements and
// availabilities.
class OccupationEcoleAleatoire : public OccupationRessource, public testing::WithParamInterface<uint32_t> {
public:
    TLX_ECOLE_ALEATOIRE_HELPERS

protected:
    std::mt19937 FHasard;

    std::vector<std::pair<TypeGenreRessource, uint32_t>> Ecole(uint32_t AGraine) {
        FHasard.seed(AGraine);
        TypeTailleEcoleAleatoire taille;
        taille.Cours = 20 + int32_t(FHasard() % 41);
        taille.EtatsVaries = taille.Remplacements = true;
        taille.DisponibilitesParRessource = 3;
        return GenererEcoleAleatoire(*this, FHasard, taille).Ressources();
    }
    // Any weeks, some outside the year.
    TypeDomaine SemainesAuHasard() { return TypeDomaine::DepuisBits(uint64_t(FHasard()) << 32 | FHasard()); }

    // The picture recomputed from every link and availability row of the base.
    TypeTableauOccupationParSemaine Modele(TypeGenreRessource AGenre, uint32_t ANumero, const TypeDomaine& AE) {
        TypeTableauOccupationParSemaine t{};
        if (AGenre == PartieDivision) {
            ANumero = B->XiPartieDeClasse()->GetNumeroClasse(ANumero);
            AGenre = Classe;
        }
        const TypeDomaine e = AE * CMasqueDomaine;
        auto semaines = [](const TypeDomaine& D, auto AFaire) {
            for (uint32_t w = 1; w <= 52; ++w)
                if (D.Contient(w)) AFaire(w);
        };
        for (uint32_t n : *B->XiDisponibilite()) {
            TypeDisponibilite d;
            B->XiDisponibilite()->LireArticle(n, d);
            if (AGenre == Groupe || d.GenreArticle != GenreRessourceEnGenreArticleDispo(AGenre) ||
                d.NumeroArticle != ANumero)
                continue;
            semaines(e * d.DomaineDisponibilite, [&](uint32_t w) {
                for (uint32_t p = d.PlaceDebut; p <= d.PlaceFin && p < 70; ++p) {
                    TypeOccupationParJour& r = t[w - 1][p / 10];
                    if (d.GenreDisponibilite == GD_Voeu) r.Voeu.Include(uint8_t(p % 10));
                    if (d.GenreDisponibilite == GD_IndisponibiliteSouple) r.IndispoSouple.Include(uint8_t(p % 10));
                    if (d.GenreDisponibilite == GD_IndisponibiliteDure) r.Indisponible.Include(uint8_t(p % 10));
                }
            });
        }
        // The length of the last course seen in each morning and afternoon.
        std::array<std::array<std::array<uint32_t, 3>, 7>, 52> longueurs{};
        for (uint32_t n : *B->XiRelationCoursRessource()) {
            TypeRelationCoursRessource l;
            B->XiRelationCoursRessource()->LireArticle(n, l);
            if (l.GenreRessource != AGenre || l.NumeroRessource != ANumero) continue;
            TypeCours c;
            B->XiCours()->LireArticle(l.NumeroCours, c);
            if (c.StatutCours != EnseignementNormal || c.Parente == CoursPere || (c.Etat != Pose && c.Etat != Impose))
                continue;
            uint32_t place = c.Place;
            if (c.Parente == CoursFils) {
                TypeCours pere;
                B->XiCours()->LireArticle(c.NumeroCoursPere, pere);
                place = pere.Etat == Pose || pere.Etat == Impose ? pere.Place + c.Place : pere.Place;
            }
            // A course running past its day stops at the day's end.
            const uint32_t jour = place / 10, d = place % 10, f = std::min(d + c.Duree - 1, 9u);
            const bool matin = d < 4, midi = (d < 4 && f >= 4) || (f >= 6 && d < 6) || (d >= 4 && f < 6),
                       soir = f >= 6;
            semaines(e * l.DomaineRelation * c.DomaineCours, [&](uint32_t w) {
                TypeOccupationParJour& r = t[w - 1][jour];
                r.NBCours[ZMatin] += matin;
                r.NBCours[ZDemiPension] += midi;
                r.NBCours[ZApresMidi] += soir;
                for (TypeZoneJournee z : {ZMatin, ZApresMidi})
                    if (z == ZMatin ? matin : soir) longueurs[w - 1][jour][z] = f - d + 1;
                for (uint32_t p = d; p <= f; ++p) r.PlacesOccupees.Include(uint8_t(p));
            });
        }
        for (uint32_t w = 1; w <= 52; ++w)
            for (uint32_t j = 0; j < 7; ++j) {
                TypeOccupationParJour& r = t[w - 1][j];
                for (TypeZoneJournee z : {ZMatin, ZApresMidi})
                    r.CoursIsole[z] = r.NBCours[z] == 1 && r.NBCours[ZDemiPension] == 0 && longueurs[w - 1][j][z] < 2;
                if (j < 5 && r.NBCours[ZMatin] > 0 && r.NBCours[ZApresMidi] > 0) {
                    r.Indisponible += TypeEnsemblePlacesJour{4, 5};
                    r.Voeu -= TypeEnsemblePlacesJour{4, 5};
                }
            }
        return t;
    }
};

TEST_P(OccupationEcoleAleatoire, DayRecordsMatchARecomputationFromThePlacedCourses) {
    const auto ressources = Ecole(GetParam());
    for (const TypeDomaine& e : {CDomainePlein, SemainesAuHasard()})
        for (auto [genre, numero] : ressources) {
            SCOPED_TRACE(testing::Message() << "genre " << int(genre) << " n° " << numero);
            const TOccupationRessource o(50, e, genre, numero);
            const TypeTableauOccupationParSemaine attendu = Modele(genre, numero, e);
            for (uint32_t w = 1; w <= 52; ++w)
                for (uint32_t j = 0; j < 7; ++j)
                    ASSERT_EQ(o.GetOccupationJour(w, j), attendu[w - 1][j]) << "week " << w << " day " << j;
        }
}
INSTANTIATE_TEST_SUITE_P(Graines, OccupationEcoleAleatoire, testing::Range(1u, 13u));

} // namespace
