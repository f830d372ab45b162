// The statistics of hand-made timetables for both engines, the scores, the cache's totals and
// what it drops. The grid: ten places a day in sequences of two, lunch on places 4 and 5, Monday
// to Friday but Wednesday afternoon; the display shows weeks 1 (first fortnight) and 2 (second).

#include "engine/statistics/MoteurStatistiques.h"

#include "data/settings/ParametresBrv_Grille.h"
#include "data/settings/ParametresBrv_Statistiques.h"
#include "engine/display/UtilitaireMoteurAffichage.h"
#include "engine/resources/Clique.h"
#include "engine/tests/BaseMoteurEssai.h"
#include "tables/timetable/TableBrv_PrefsOptim.h"

#include <gtest/gtest.h>

namespace essai_moteur_statistiques {

class Statistiques : public BaseMoteurEssai {
protected:
    void SetUp() override {
        BaseMoteurEssai::SetUp();
        B->ParametresGrille()->ChargerDecoupage(5, 2);
        B->ParametresGrille()->SetDemiPensionDebutFin(4, 6);
        QuinzainesImpairesPaires();
        TypeDomaine d;
        d.AjouterIntervalle(1, 2);
        DefinirDomaineAffichage(d, 0);
    }
    void TearDown() override {
        ReinitialiserDomaineAffichage();
        LibererMoteurStatistiques();
        BaseMoteurEssai::TearDown();
    }
    // A placed weekly course of the teacher at the place (Monday is 0 to 9, Tuesday 10 to 19).
    uint32_t Place(uint32_t AProf, uint32_t APlace, uint32_t ADuree, const TypeDomaine& ASemaines = CDomainePlein) {
        const uint32_t c = UnCours(CoursSimple, 0, APlace, ADuree);
        ModifierCours(c, [&](TypeCours& x) {
            x.Etat = Pose;
            x.DomaineCours = ASemaines;
        });
        Lien(c, Professeur, AProf, ASemaines);
        return c;
    }
};

struct Attendu {
    uint32_t Trous, DemiHeure, Un, N, Pleines, Reliquats, Isoles, Inutile, DJ, Jours, Desequilibre;
    double Moyenne, EcartType;
};

TEST_F(Statistiques, HandMadeTimetablesForBothEngines) {
    TypeDomaine semaine1;
    semaine1.AjouterSemaine(1);
    struct Cas {
        const char* Nom;
        bool AutourDP;
        std::function<void(uint32_t)> Emploi;
        Attendu A;
    };
    const Cas cas[] = {
        {"a one-sequence gap in the morning", false,
         [&](uint32_t P) {
             Place(P, 0, 1);
             Place(P, 3, 1);
         },
         {2, 0, 2, 0, 4, 0, 0, 4, 16, 6, 0, 4, 0}},
        {"an unavailable place inside the span is no gap", false,
         [&](uint32_t P) {
             Place(P, 0, 1);
             Place(P, 3, 1);
             Dispo(GA_Professeur, P, GD_IndisponibiliteDure, 1, 1);
         },
         {2, 2, 0, 0, 0, 2, 0, 2, 16, 6, 0, 4, 0}},
        {"one short course in week 1 only: isolated, fortnight imbalance", false,
         [&](uint32_t P) { Place(P, 6, 1, semaine1); },
         {0, 0, 0, 0, 0, 0, 1, 3, 17, 7, 1, 1, 0}},
        {"a course only at lunch is one free half-day, not two", false, [&](uint32_t P) { Place(P, 4, 1); },
         {0, 0, 0, 0, 0, 0, 0, 2, 16, 6, 0, 1, 0}},
        {"first and last places of the day, gaps not counted around lunch", false,
         [&](uint32_t P) {
             Place(P, 0, 1);
             Place(P, 9, 1);
         },
         {0, 0, 0, 0, 0, 0, 4, 12, 14, 6, 0, 10, 0}},
        {"the same with the lunch switch: a gap each side of lunch", true,
         [&](uint32_t P) {
             Place(P, 0, 1);
             Place(P, 9, 1);
         },
         {4, 0, 0, 4, 8, 4, 4, 12, 14, 6, 0, 10, 0}},
        {"a gap at the end of a zone with nothing after it is none; days of 4 and 2 places", false,
         [&](uint32_t P) {
             Place(P, 0, 4);
             Place(P, 10, 1);
             Place(P, 11, 1);
         },
         {0, 0, 0, 0, 0, 0, 0, 4, 14, 4, 0, 3, 1}},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.Nom);
        B->ParametresStatistiques()->SetCompterTrousAutourDPProf(k.AutourDP);
        const uint32_t prof = Prof();
        k.Emploi(prof);
        TMoteurStatistiques base;
        TMoteurV15 v15;
        for (TMoteurStatistiques* moteur : {static_cast<TMoteurStatistiques*>(&base), static_cast<TMoteurStatistiques*>(&v15)}) {
            SCOPED_TRACE(ToUtf8(moteur->GetDebugName()));
            const TypeStatistique s = moteur->GetStatsRessource(Professeur, prof);
            const bool nouveau = moteur == &v15;
            EXPECT_EQ(s.NBSemaines, 2u);
            EXPECT_EQ(s.FTrousGlobal, k.A.Trous);
            EXPECT_EQ(s.FTrousDemiHeure, k.A.DemiHeure);
            EXPECT_EQ(s.FTrous1h, k.A.Un);
            EXPECT_EQ(s.FTrousNh, k.A.N);
            EXPECT_EQ(s.FNbTrousAuMoins1h, k.A.Un + k.A.N);
            EXPECT_EQ(s.FDureeTrousHeuresPleines, k.A.Pleines);
            EXPECT_EQ(s.FDureeTrousReliquats, k.A.Reliquats);
            EXPECT_EQ(s.CoursIsoles, k.A.Isoles);
            EXPECT_EQ(s.DureeInutile, k.A.Inutile);
            EXPECT_EQ(s.DJLibres, k.A.DJ);
            EXPECT_EQ(s.JoursLibres, k.A.Jours);
            EXPECT_EQ(s.DesequilibreQuinzaine, k.A.Desequilibre);
            EXPECT_DOUBLE_EQ(s.MoyDureeJournee, nouveau ? k.A.Moyenne : 0);
            EXPECT_DOUBLE_EQ(s.ETDureeJournee, nouveau ? k.A.EcartType : 0);
            // Two tolerated gaps a week: what lies beyond them.
            const uint32_t g = s._GetDureeTrous();
            EXPECT_EQ(s.DureeTrousExces, g > 2u * 2 * 2 ? g - 8 : 0u);
        }
    }
}

TEST_F(Statistiques, ScoresOfBothEngines) {
    TMoteurStatistiques base;
    TMoteurV15 v15;
    TypeStatistique s;
    s.NBSemaines = 10;
    s.FDureeTrousHeuresPleines = 50; // 25 gap hours of two places
    TypeParametresOptimisation p{};
    p[Professeur].Trous = 1;
    base.SetParametres(p);
    v15.SetParametres(p);
    v15.SetCoeffProf(7, 2);
    EXPECT_DOUBLE_EQ(v15._Evaluer_Reel(Professeur, 7, s), 1125) << "(25 - 20) x 1.25 + 20 x 0.25 = 11.25";
    EXPECT_DOUBLE_EQ(v15._Evaluer_Reel(Professeur, 8, s), 3125) << "no tolerance: 25 x 1.25";
    EXPECT_DOUBLE_EQ(base._Evaluer_Reel(Professeur, 7, s), 5000);
    // All weights 0: divisor 1, score 0, plus the free-day penalty when asked.
    p[Professeur] = {};
    p[Professeur].UnjourLibreAuMax = true;
    base.SetParametres(p);
    v15.SetParametres(p);
    s.JoursLibres = 20;
    for (TMoteurStatistiques* m : {static_cast<TMoteurStatistiques*>(&base), static_cast<TMoteurStatistiques*>(&v15)})
        EXPECT_DOUBLE_EQ(m->_Evaluer_Reel(Professeur, 7, s), 20.0 * 50 / 10);
    s.JoursLibres = 10;
    EXPECT_DOUBLE_EQ(base._Evaluer_Reel(Professeur, 7, s), 0);
    // The per-week texts.
    s.NBSemaines = 4;
    EXPECT_EQ(s.GetStrStatistique(10), u"2,5");
    EXPECT_EQ(s.GetStrStatistique(8), u"2");
    EXPECT_EQ(s.GetStrStatistiqueParties(8, 8), u"-");
    EXPECT_EQ(s.GetStrStatistiqueParties(8, 18), u"-2,5");
    EXPECT_EQ(s.GetStrStatistiqueParties(18, 8), u"+2,5");
    s.NBSemaines = 0;
    EXPECT_EQ(s.GetStrStatistique(10), u"");
}

TEST(AssociationStatistiques, TotalsFollowTheStoredStatisticsAndRoomsHaveNone) {
    TAssociationRessourceStats a;
    TypeStatistique s;
    s.NBSemaines = 2;
    s.FTrousGlobal = 3;
    s.DJLibres = 4; // two a week
    s.DesequilibreQuinzaine = 3;
    a.SetStats(Professeur, 5, s);
    s.FTrousGlobal = 1;
    a.SetStats(Professeur, 5, s); // replaced
    a.SetStats(Professeur, 9, s);
    a.SetStats(Salle, 9, s);
    const TypeCumulStats& t = a.StatsGlobales()[Professeur];
    EXPECT_EQ(t.TrousGlobal, 2);
    EXPECT_EQ(t.NombreElementsAnalyses, 2);
    EXPECT_EQ(t.Profs2DemiJour, 2);
    EXPECT_EQ(t.DesequilibreQuinzaine, 18) << "sum of the squares";
    EXPECT_EQ(a.Count(), 3);
    a.DelKey(Professeur, 5);
    a.DelKey(Salle, 9);
    EXPECT_EQ(a.StatsGlobales()[Professeur].NombreElementsAnalyses, 1);
    for (size_t g = 1; g < 4; ++g) EXPECT_EQ(a.StatsGlobales()[g], TypeCumulStats{});
    TAssociationRessourceStats b;
    b.Import(a);
    EXPECT_EQ(b.StatsGlobales()[Professeur], a.StatsGlobales()[Professeur]);
    EXPECT_EQ(b.Keys(Professeur), std::vector<uint32_t>{9});
}

TEST_F(Statistiques, ThePartOfAClassDropsTheClassAndAllItsPartsAndTheRecomputationCountsEveryone) {
    const uint32_t k = UneClasse(), autre = UneClasse();
    const uint32_t p1 = Partie(k), p2 = Partie(k);
    const uint32_t prof = Prof();
    TMoteurStatistiques* m = GetMoteurStatistiques();
    const TypeStatsGlobales& g = m->RecalculerStatsGlobales();
    EXPECT_EQ(g[Classe].NombreElementsAnalyses, int64_t(B->XiClasse()->NombreArticles()));
    EXPECT_EQ(g[PartieDivision].NombreElementsAnalyses, int64_t(B->XiPartieDeClasse()->NombreArticles()));
    EXPECT_GE(g[Professeur].NombreElementsAnalyses, 1);
    m->ClearStatsRessource(PartieDivision, p2);
    const TAssociationRessourceStats& s = m->Statistiques();
    EXPECT_FALSE(s.HasKey(Classe, k));
    EXPECT_FALSE(s.HasKey(PartieDivision, p1));
    EXPECT_TRUE(s.HasKey(Classe, autre));
    EXPECT_TRUE(s.HasKey(Professeur, prof));
    // A new display domain empties the cache; the same one keeps it.
    m->SetDomaineStats(CDomainePlein);
    EXPECT_TRUE(m->Statistiques().HasKey(Classe, autre));
    TypeDomaine d;
    d.AjouterSemaine(3);
    m->SetDomaineStats(d);
    EXPECT_EQ(m->Statistiques().Count(), 0);
}

// Cached entries stay until what they were computed from changes: a course moved, a link or an
// availability changed drops the entries of the resources concerned, and only those.
TEST_F(Statistiques, ChangedCoursesLinksAndAvailabilitiesDropExactlyTheirResources) {
    const uint32_t t1 = Prof(), t2 = Prof(), t3 = Prof(), k = UneClasse(), q = Partie(k);
    const uint32_t c1 = Place(t1, 0, 1);
    Lien(c1, PartieDivision, q);
    Place(t2, 3, 1);
    const uint32_t lien3 = Lien(Place(t3, 5, 1), Classe, UneClasse());
    TMoteurStatistiques* m = GetMoteurStatistiques();
    auto calculer = [&] {
        for (uint32_t t : {t1, t2, t3}) m->GetStatsRessource(Professeur, t);
        m->GetStatsRessource(Classe, k);
        m->GetStatsRessource(PartieDivision, q);
    };
    calculer();
    const uint32_t calculs = m->NombreCalculs();
    calculer();
    EXPECT_EQ(m->NombreCalculs(), calculs) << "all cached";

    ModifierCours(c1, [](TypeCours& c) { c.Place = 2; });
    const TAssociationRessourceStats& s = m->Statistiques();
    EXPECT_FALSE(s.HasKey(Professeur, t1));
    EXPECT_FALSE(s.HasKey(Classe, k)) << "the part's class";
    EXPECT_FALSE(s.HasKey(PartieDivision, q));
    EXPECT_TRUE(s.HasKey(Professeur, t2));
    EXPECT_TRUE(s.HasKey(Professeur, t3));
    EXPECT_EQ(m->GetStatsRessource(Professeur, t1).CoursIsoles, 2u) << "computed again at its new place";

    // A link's resource changed: both the old and the new one.
    calculer();
    TypeRelationCoursRessource l;
    B->XiRelationCoursRessource()->LireArticle(lien3, l);
    l.GenreRessource = Professeur;
    l.NumeroRessource = t2;
    B->XiRelationCoursRessource()->ModifierArticleSansControle(lien3, l);
    EXPECT_FALSE(m->Statistiques().HasKey(Professeur, t2));
    EXPECT_TRUE(m->Statistiques().HasKey(Professeur, t1));
    // An availability added.
    calculer();
    Dispo(GA_Professeur, t3, GD_IndisponibiliteDure, 8, 8);
    EXPECT_FALSE(m->Statistiques().HasKey(Professeur, t3));
    EXPECT_TRUE(m->Statistiques().HasKey(Professeur, t2));
    // A deleted link drops the resource it named.
    calculer();
    B->XiRelationCoursRessource()->Retirer(lien3);
    EXPECT_FALSE(m->Statistiques().HasKey(Professeur, t2));
    EXPECT_TRUE(m->Statistiques().HasKey(Professeur, t1));
}

// A session of a complex course sits at its father's place plus its own offset: moving the
// father, which names none of the session's resources, moves the session all the same.
TEST_F(Statistiques, AFatherMovedDropsTheResourcesOfItsSessions) {
    const uint32_t t = Prof(), autre = Prof();
    const uint32_t pere = UnCours(CoursPere, 0, 0, 1);
    ModifierCours(pere, [](TypeCours& c) { c.Etat = Pose; });
    const uint32_t seance = UnCours(CoursFils, pere, 0, 1);
    ModifierCours(seance, [](TypeCours& c) { c.Etat = Pose; });
    Lien(seance, Professeur, t);
    Place(t, 3, 1);
    Place(autre, 3, 1);
    TMoteurStatistiques* m = GetMoteurStatistiques();
    // Monday morning: the session at 0 and the course at 3, places 1 and 2 between them.
    EXPECT_EQ(m->GetStatsRessource(Professeur, t).FTrousGlobal, 2u);
    m->GetStatsRessource(Professeur, autre);

    ModifierCours(pere, [](TypeCours& c) { c.Place = 12; }); // to Tuesday
    EXPECT_FALSE(m->Statistiques().HasKey(Professeur, t));
    EXPECT_TRUE(m->Statistiques().HasKey(Professeur, autre));
    EXPECT_EQ(m->GetStatsRessource(Professeur, t).FTrousGlobal, 0u) << "two isolated courses now";
}

} // namespace essai_moteur_statistiques
