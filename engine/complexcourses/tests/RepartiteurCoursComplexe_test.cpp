// The distributor of complex courses: which class part each teacher's session takes. Parts the
// teachers already teach come first, then the existing partitions of a class, then new parts
// and partitions; the search order of the groups, the signature rules and the modes a course
// allows; and random small courses checked against the rules every solution must keep.

#include "data/settings/ParametresBrv_Ressources.h"
#include "engine/complexcourses/UtilitaireBrv_NommagePartie.h"
#include "engine/complexcourses/UtilitaireBrv_PrecisionCoursComplexe.h"
#include "engine/complexcourses/WinRepartitionCoursComplexe.h"
#include "engine/tests/BaseMoteurEssai.h"
#include "engine/tests/ServicesCoursComplexeEssai.h"
#include "engine/tests/TraceCalculEssai.h"
#include "foundation/options/WinOptions.h"
#include "tables/timetable/TableBrv_Groupe.h"

#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <random>
#include <set>
#include <tuple>

namespace {

using TSolution = TRepartiteurCoursComplexe::TSolutionPartitionPartage;

// Whether each position can take one of its parts, no part taken twice.
bool CouplageParfait(const std::vector<std::vector<uint32_t>>& AParts, size_t APosition = 0,
                     std::set<uint32_t> APrises = {}) {
    if (APosition == AParts.size()) return true;
    for (uint32_t p : AParts[APosition]) {
        if (APrises.count(p)) continue;
        std::set<uint32_t> prises = APrises;
        prises.insert(p);
        if (CouplageParfait(AParts, APosition + 1, prises)) return true;
    }
    return false;
}
using enum TRepartiteurCoursComplexe::TypeCompatibilitePartieProf;

TEST(OrdreDesGroupes, EqualKeysAreNotKeptInPlace) {
    struct TCas {
        std::vector<int32_t> Cles, Ordre;
    } cas[] = {
        {{0, 0}, {1, 0}},       {{0, 0, 0}, {2, 1, 0}}, {{0, 2, 0}, {2, 0, 1}},
        {{0, 0, 2}, {1, 0, 2}}, {{3, 1}, {1, 0}},       {{4}, {0}},
    };
    for (const TCas& x : cas) EXPECT_EQ(TRepartiteurCoursComplexe::OrdreDesCles(x.Cles), x.Ordre);
}

TEST(SignatureSolution, NewPartsAreLimitedAndNeedTheBestLevel) {
    constexpr uint32_t absent = TSolution::CChoixAbsent;
    struct TCas {
        const char* Nom;
        std::vector<uint32_t> Choix;
        std::vector<TRepartiteurCoursComplexe::TypeCompatibilitePartieProf> Niveaux;
        int32_t Signature;
    } cas[] = {
        {"every group reuses",
         {7, 8},
         {rCompatibleMatiereExclusiveVoyantProf, rCompatibleNomDeMatiere},
         1001},
        {"one new part next to the best level",
         {7, 0},
         {rCompatibleMatiereExclusiveVoyantProf, rIncompatibleVoyantAutreMatiere},
         1000},
        {"one new part next to a lesser level",
         {7, 0},
         {rCompatibleMatiereExclusive, rIncompatibleVoyantAutreMatiere},
         -1},
        {"two new parts",
         {7, 0, 0},
         {rCompatibleMatiereExclusiveVoyantProf, rIncompatibleVoyantAutreMatiere,
          rIncompatibleVoyantAutreMatiere},
         1000},
        {"three new parts",
         {7, 0, 0, 0},
         {rCompatibleMatiereExclusiveVoyantProf, rIncompatibleVoyantAutreMatiere,
          rIncompatibleVoyantAutreMatiere, rIncompatibleVoyantAutreMatiere},
         -1},
        {"a group outside the class counts as assigned",
         {absent, 9},
         {rIncompatibleVoyantAutreMatiere, rCompatibleVoyantProfMemeMatiere},
         10},
    };
    for (const TCas& x : cas) {
        SCOPED_TRACE(x.Nom);
        TSolution s(int32_t(x.Choix.size()));
        s.ChoixParties = x.Choix;
        s.CompatibilitesParties = x.Niveaux;
        s.NbGroupesResolus = int32_t(x.Choix.size());
        EXPECT_EQ(s.GetSignature(int32_t(x.Choix.size())), x.Signature);
    }
    // Only the processed positions count; the counter is not copied.
    TSolution s(2), copie(2);
    s.ChoixParties = {7, 0};
    s.CompatibilitesParties = {rCompatibleMatiereExclusive, rIncompatibleVoyantAutreMatiere};
    s.NbGroupesResolus = 1;
    s.CompteurEssais = 5;
    EXPECT_EQ(s.NbProfsAffectes(), 1);
    copie.Assign(s);
    EXPECT_EQ(copie.NbGroupesResolus, 1);
    EXPECT_EQ(copie.ChoixParties, s.ChoixParties);
    EXPECT_EQ(copie.CompteurEssais, 0);
}

TEST(DiagnosticPartie, TwoSubjectsMakeTheExclusiveSubjectMultiple) {
    UTDiagnosticPartie d;
    d.InclureMatiere({0, 4});
    d.InclureMatiere({0, 4});
    EXPECT_EQ(d.MatiereExclusive, (TypeMatiereEtendue{0, 4}));
    d.InclureMatiere({2, 4}); // same teacher subject, another course subject
    EXPECT_EQ(d.MatiereExclusive, UTDiagnosticPartie::MatieresMultiples);
    d.InclureMatiere({0, 4});
    EXPECT_EQ(d.MatiereExclusive, UTDiagnosticPartie::MatieresMultiples);
    d.Inclure(3, 1);
    d.Inclure(3, 2);
    bool meme = false, autre = false;
    d.GetVisibiliteProf(3, meme, autre);
    EXPECT_TRUE(meme && autre);
    d.GetVisibiliteProf(5, meme, autre);
    EXPECT_FALSE(meme || autre);
}

class Repartiteur : public BaseMoteurEssai {
protected:
    void SetUp() override {
        BaseMoteurEssai::SetUp();
        FOptions = OptionsVeltrane.CoursComplexes;
    }
    void TearDown() override {
        OptionsVeltrane.CoursComplexes = FOptions;
        BaseMoteurEssai::TearDown();
    }

    // A course of the teachers (each with its subject on its link) and the classes.
    uint32_t CoursComplexe(const std::vector<std::pair<uint32_t, uint32_t>>& AProfs,
                           const std::vector<uint32_t>& AClasses, uint32_t ADuree = 2) {
        const uint32_t c = UnCours(CoursSimple, 0, 0, ADuree, UneMatiere());
        for (const auto& [prof, matiere] : AProfs) Lien(c, Professeur, prof, CDomainePlein, matiere);
        for (uint32_t k : AClasses) Lien(c, Classe, k);
        return c;
    }
    // Another course in which the teacher teaches the part under the subject.
    void Cousin(uint32_t AProf, uint32_t APartie, uint32_t AMatiere) {
        const uint32_t c = UnCours(CoursSimple, 0, 0, 1, AMatiere);
        Lien(c, Professeur, AProf, CDomainePlein, AMatiere);
        Lien(c, PartieDivision, APartie);
    }
    uint32_t PartitionDeGenre(uint32_t AClasse, TypeGenreGenerationAutomatiquePartie AGenre,
                              const String& ANom = {}) {
        const uint32_t d = UnePartition(AClasse);
        TypePartition p;
        B->XiPartition()->LireArticle(d, p);
        p.GenerationAutomatique = AGenre;
        if (!ANom.empty()) p.Nom = ANom;
        B->XiPartition()->ModifierArticleSansControle(d, p);
        return d;
    }
    std::unique_ptr<TPrecisionsCoursComplexe> Precisions(uint32_t ACours) {
        auto p = std::make_unique<TPrecisionsCoursComplexe>(B, ACours, CDomainePlein, nullptr);
        p->AffecterPrecisionsParDefaut();
        return p;
    }
    TypeResultatRepartition Repartir(TPrecisionsCoursComplexe& APrecisions,
                                     TypeModeRepartitionCours AMode = rModeRepartitionStd,
                                     TypeOptionsRepartition AOptions = {}) {
        TRepartiteurCoursComplexe r;
        return r.Repartir(&APrecisions, AMode, AOptions, nullptr);
    }
    uint32_t RClasse(uint32_t ACours, uint32_t AClasse) {
        return B->XiRelationCoursRessource()->ChercherRelation(ACours, Classe, AClasse);
    }
    // The group's solution for the class: a part, or -1 - n for its n-th part to generate; 0 none.
    static int32_t Choix(TPrecisionsCoursComplexe& APrecisions, int32_t AGroupe, uint32_t ARClasse) {
        TGroupeDePrecision* g = APrecisions.GetGroupeDePrecision(AGroupe);
        const uint32_t v = g->FSolutionPartage->Existe(ARClasse)
                               ? g->FSolutionPartage->GetValeur(ARClasse)
                               : g->FSolutionDedoublement->GetValeur(ARClasse);
        return int32_t(v);
    }
    String NomPartieEssai(uint32_t APartie) {
        return B->XiPartieDeClasse()->GetArticle(APartie, 2)->Contenu().Nom;
    }
    bool PartiesLieesEssai(uint32_t A, uint32_t AAutre) {
        for (uint32_t q : B->XiRelationPartiesDeClasse()->NumerosPartiesLiees(A))
            if (q == AAutre) return true;
        return false;
    }
    uint32_t PartieNommee(uint32_t AClasse, uint32_t APartition, const String& ANom) {
        const uint32_t p = Partie(AClasse, APartition);
        TypePartieDeClasse partie;
        B->XiPartieDeClasse()->LireArticle(p, partie);
        partie.Nom = ANom;
        B->XiPartieDeClasse()->ModifierArticleSansControle(p, partie);
        return p;
    }
    static const TGroupeDePrecision::TypePartieGeneree& AGenerer(TPrecisionsCoursComplexe& APrecisions,
                                                                 int32_t AGroupe, int32_t AChoix) {
        return APrecisions.GetGroupeDePrecision(AGroupe)->FPartiesGenerees.at(size_t(-1 - AChoix));
    }

    decltype(TypeOptionsVeltrane::CoursComplexes) FOptions;
};

TEST_F(Repartiteur, AllowedModesFollowTheCourseShape) {
    const uint32_t m = UneMatiere();
    const uint32_t k1 = UneClasse(), k2 = UneClasse();
    struct TCas {
        const char* Nom;
        int32_t Profs;
        std::vector<uint32_t> Classes;
        uint32_t Duree;
        TypeGenrePeriode Periode;
        TypeModesRepartitionCours Modes;
    } cas[] = {
        {"three teachers, two classes",
         3,
         {k1, k2},
         3,
         SemaineAB,
         {rModeRepartitionStd, rModeRepartitionAlternance, rModeRepartitionStdPermutable}},
        {"three teachers, too short to alternate",
         3,
         {k1, k2},
         2,
         SemaineAB,
         {rModeRepartitionStd, rModeRepartitionStdPermutable}},
        {"two teachers, weekly",
         2,
         {k1},
         2,
         SemaineAB,
         {rModeRepartitionStd, rModeRepartitionQuinzaines, rModeRepartitionAlternance,
          rModeRepartitionAlternanceQuinzaines, rModeRepartitionQuinzainesClasses}},
        {"two teachers, one fortnight",
         2,
         {k1},
         2,
         SemaineA,
         {rModeRepartitionStd, rModeRepartitionAlternance}},
        {"one teacher: two groups of one teacher",
         1,
         {k1, k2},
         1,
         SemaineAB,
         {rModeRepartitionStd, rModeRepartitionQuinzaines, rModeRepartitionQuinzainesClasses}},
    };
    for (const TCas& x : cas) {
        SCOPED_TRACE(x.Nom);
        std::vector<std::pair<uint32_t, uint32_t>> profs;
        for (int32_t i = 0; i < x.Profs; ++i) profs.emplace_back(Prof(), m);
        const uint32_t c = CoursComplexe(profs, x.Classes, x.Duree);
        ModifierCours(c, [&](TypeCours& y) { y.Periode = x.Periode; });
        EXPECT_EQ(TRepartiteurCoursComplexe::ModesRepartitionPossibles(Precisions(c).get()), x.Modes);
    }
    // Without the restriction the permutable mode only needs two teachers.
    OptionsVeltrane.CoursComplexes.RestreindreModeStdPermutable = false;
    const uint32_t c = CoursComplexe({{Prof(), m}, {Prof(), m}}, {k1}, 2);
    EXPECT_TRUE(TRepartiteurCoursComplexe::ModesRepartitionPossibles(Precisions(c).get())
                    .Contains(rModeRepartitionStdPermutable));
}

// The edge cases of the search, one course each.
TEST_F(Repartiteur, PartsOfTheTeachersComeFirst) {
    const uint32_t m1 = UneMatiere(), m2 = UneMatiere();
    const uint32_t t1 = Prof(), t2 = Prof();

    // Both teachers see the same single part of the partition under their common subject: the
    // group searched first (the second) takes it, the first completes the partition.
    {
        const uint32_t k = UneClasse(), k2 = UneClasse();
        const uint32_t d = UnePartition(k), p = Partie(k, d);
        Partie(k, d);
        Cousin(t1, p, m1);
        Cousin(t2, p, m1);
        const uint32_t c = CoursComplexe({{t1, m1}, {t2, m1}}, {k, k2});
        auto prec = Precisions(c);
        EXPECT_EQ(Repartir(*prec), rRepartitionOK);
        EXPECT_EQ(Choix(*prec, 1, RClasse(c, k)), int32_t(p));
        const int32_t nouvelle = Choix(*prec, 0, RClasse(c, k));
        ASSERT_LT(nouvelle, 0);
        EXPECT_EQ(AGenerer(*prec, 0, nouvelle).Partition, d);
        EXPECT_EQ(AGenerer(*prec, 0, nouvelle).MatiereLiee, int32_t(m1));
        // The other class, without partition, gets a new one named after the common subject.
        EXPECT_EQ(prec->FPartitionsAGenerer->GetValeur(RClasse(c, k2)), CodeMatiere(B, m1));
        EXPECT_LT(Choix(*prec, 0, RClasse(c, k2)), 0);
        EXPECT_LT(Choix(*prec, 1, RClasse(c, k2)), 0);
    }
    // Equal signatures: the partition of the smaller number wins.
    {
        const uint32_t k = UneClasse();
        const uint32_t d1 = UnePartition(k), a1 = Partie(k, d1), b1 = Partie(k, d1);
        const uint32_t d2 = UnePartition(k), a2 = Partie(k, d2), b2 = Partie(k, d2);
        for (auto [prof, partie, matiere] :
             {std::tuple{t1, a2, m1}, {t2, b2, m2}, {t1, a1, m1}, {t2, b1, m2}})
            Cousin(prof, partie, matiere);
        const uint32_t c = CoursComplexe({{t1, m1}, {t2, m2}}, {k, UneClasse()});
        auto prec = Precisions(c);
        Repartir(*prec);
        EXPECT_EQ(Choix(*prec, 0, RClasse(c, k)), int32_t(a1));
        EXPECT_EQ(Choix(*prec, 1, RClasse(c, k)), int32_t(b1));
    }
}

TEST_F(Repartiteur, TheSearchIsTracedOnlyWhenAsked) {
    const uint32_t m1 = UneMatiere(), m2 = UneMatiere();
    const uint32_t t1 = Prof(), t2 = Prof();
    const uint32_t k = UneClasse();
    const uint32_t d1 = UnePartition(k), a1 = Partie(k, d1), b1 = Partie(k, d1);
    const uint32_t d2 = UnePartition(k);
    Partie(k, d2);
    Cousin(t1, a1, m1);
    Cousin(t2, b1, m2);
    const uint32_t c = CoursComplexe({{t1, m1}, {t2, m2}}, {k, UneClasse()});
    auto prec = Precisions(c);
    TTraceCalculEssai trace({tcRepartitionCours});
    Repartir(*prec);
    EXPECT_TRUE(trace.Lignes().empty());
    Repartir(*prec, rModeRepartitionStd, {rTracerToutesSolutions});
    auto trouvee = [&](const std::string& ALigne) {
        return std::find(trace.Lignes().begin(), trace.Lignes().end(), ALigne) != trace.Lignes().end();
    };
    const std::string nom = ToUtf8(NomPartieEssai(a1));
    EXPECT_TRUE(trouvee("Partition " + std::to_string(d1) + " acceptée comme meilleure"));
    EXPECT_TRUE(trouvee("        0: partie " + std::to_string(a1) + " (" + nom + ") compatibilité 0"));
    // The other partition offers no part the teachers know: no solution, nothing traced for it.
    EXPECT_FALSE(trouvee("Partition " + std::to_string(d2) + " acceptée comme meilleure"));
    EXPECT_FALSE(trouvee("Partition " + std::to_string(d2) + " refusée (règles)"));
}

// Without the cousins no part is known to the teachers, even on a distributor used before.
TEST_F(Repartiteur, IgnoringTheCousinsOnAUsedDistributor) {
    const uint32_t m1 = UneMatiere(), m2 = UneMatiere();
    const uint32_t t1 = Prof(), t2 = Prof();
    const uint32_t k = UneClasse(), d = UnePartition(k), a = Partie(k, d), b = Partie(k, d);
    Cousin(t1, a, m1);
    Cousin(t2, b, m2);
    const uint32_t c = CoursComplexe({{t1, m1}, {t2, m2}}, {k, UneClasse()});
    auto prec = Precisions(c);
    TRepartiteurCoursComplexe r;
    EXPECT_EQ(r.Repartir(prec.get(), rModeRepartitionStd, {}, nullptr), rRepartitionOK);
    EXPECT_EQ(Choix(*prec, 0, RClasse(c, k)), int32_t(a));
    EXPECT_EQ(r.Repartir(prec.get(), rModeRepartitionStd, {rIgnorerCousins}, nullptr), rRepartitionOK);
    EXPECT_TRUE(prec->FPartitionsAGenerer->Existe(RClasse(c, k)));
}

TEST_F(Repartiteur, PartitionsThatCannotTakeTheClass) {
    const uint32_t m1 = UneMatiere(), m2 = UneMatiere(), m3 = UneMatiere();
    const uint32_t t1 = Prof(), t2 = Prof(), t3 = Prof();
    struct TCas {
        const char* Nom;
        // Builds the class's partitions; answers the partition expected to be completed (0: a
        // new partition is expected).
        std::function<uint32_t(uint32_t)> Classe;
        int32_t Profs = 2;
        int32_t Limite = 2;
    } cas[] = {
        {"a one third / two thirds partition is never offered",
         [&](uint32_t k) {
             const uint32_t d = PartitionDeGenre(k, GAPUnTiersDeuxTiers);
             Cousin(t1, Partie(k, d), m1);
             Cousin(t2, Partie(k, d), m2);
             return 0u;
         }},
        {"one new part next to a part of the best level",
         [&](uint32_t k) {
             const uint32_t d = UnePartition(k);
             Cousin(t1, Partie(k, d), m1);
             return d;
         }},
        {"one new part next to a lesser level is refused",
         [&](uint32_t k) {
             const uint32_t d = UnePartition(k), p = Partie(k, d);
             Cousin(t1, p, m1);
             Cousin(t2, p, m3); // the part's subject is no longer t1's alone
             return 0u;
         }},
        {"two new parts within the limit",
         [&](uint32_t k) {
             const uint32_t d = UnePartition(k);
             Cousin(t1, Partie(k, d), m1);
             return d;
         },
         3},
        {"two new parts beyond a limit of one",
         [&](uint32_t k) {
             const uint32_t d = UnePartition(k);
             Cousin(t1, Partie(k, d), m1);
             return 0u;
         },
         3, 1},
    };
    for (const TCas& x : cas) {
        SCOPED_TRACE(x.Nom);
        OptionsVeltrane.CoursComplexes.LimiteNbPartiesCompletantPartition = x.Limite;
        const uint32_t k = UneClasse();
        const uint32_t attendue = x.Classe(k);
        std::vector<std::pair<uint32_t, uint32_t>> profs = {{t1, m1}, {t2, m2}};
        if (x.Profs == 3) profs.emplace_back(t3, m3);
        const uint32_t c = CoursComplexe(profs, {k, UneClasse()});
        auto prec = Precisions(c);
        EXPECT_EQ(Repartir(*prec), rRepartitionOK);
        const uint32_t rc = RClasse(c, k);
        EXPECT_EQ(prec->FPartitionsAGenerer->Existe(rc), attendue == 0);
        for (int32_t i = 0; i < prec->NbGroupesARepartir(); ++i) {
            const int32_t v = Choix(*prec, i, rc);
            if (v < 0) {
                EXPECT_EQ(AGenerer(*prec, i, v).Partition, attendue);
            }
        }
    }
}

// The search of one partition counts its complete assignments and gives up beyond 120: a
// partition with many parts the teachers see, yet none for the third teacher, is then refused.
TEST_F(Repartiteur, SearchOfAPartitionIsBounded) {
    const uint32_t m1 = UneMatiere(), m2 = UneMatiere(), m3 = UneMatiere();
    for (const int32_t parParProf : {3, 12}) {
        SCOPED_TRACE(parParProf);
        const uint32_t t1 = Prof(), t2 = Prof(), t3 = Prof();
        const uint32_t k = UneClasse(), d = UnePartition(k);
        for (int32_t i = 0; i < parParProf; ++i) {
            Cousin(t1, Partie(k, d), m1);
            Cousin(t2, Partie(k, d), m2);
        }
        const uint32_t c = CoursComplexe({{t1, m1}, {t2, m2}, {t3, m3}}, {k, UneClasse()});
        auto prec = Precisions(c);
        EXPECT_EQ(Repartir(*prec), rRepartitionOK);
        const uint32_t rc = RClasse(c, k);
        EXPECT_EQ(prec->FPartitionsAGenerer->Existe(rc), parParProf == 12);
        EXPECT_EQ(Choix(*prec, 0, rc) > 0, parParProf == 3);
    }
}

TEST_F(Repartiteur, SplitClassWithoutHalvingGetsNewHalves) {
    const uint32_t m = UneMatiere();
    const uint32_t k1 = UneClasse(), k2 = UneClasse();
    const uint32_t c = CoursComplexe({{Prof(), m}, {Prof(), m}, {Prof(), m}}, {k1, k2});
    auto prec = Precisions(c);
    const uint32_t r1 = RClasse(c, k1), r2 = RClasse(c, k2);
    const int32_t deuxEtTrois[] = {1, 2};
    prec->PreciserRClasseADedoubler(r1, deuxEtTrois);
    prec->PreciserRRessource(r2, 0, pAjouterExclusive);
    EXPECT_EQ(Repartir(*prec), rRepartitionOK);
    EXPECT_EQ(prec->FPartitionsAGenerer->GetValeur(r1),
              B->ParametresRessources()->NommagePartie().FPartitionDedoublement);
    EXPECT_EQ(AGenerer(*prec, 1, Choix(*prec, 1, r1)).MatiereLiee, -1);
    EXPECT_EQ(AGenerer(*prec, 2, Choix(*prec, 2, r1)).MatiereLiee, -2);
    EXPECT_TRUE(prec->GetGroupeDePrecision(0)->FPartiesGenerees.empty());
    EXPECT_TRUE(prec->GetGroupeDePrecision(0)->FRRessourcesExclusives.Contains(r2));

    // An existing halving is taken instead, its first half by the first splitting group.
    const uint32_t d = PartitionDeGenre(k1, GAPDedoublement,
                                        B->ParametresRessources()->NommagePartie().FPartitionDedoublement);
    const uint32_t h1 = Partie(k1, d), h2 = Partie(k1, d);
    EXPECT_EQ(Repartir(*prec), rRepartitionOK);
    EXPECT_FALSE(prec->FPartitionsAGenerer->Existe(r1));
    EXPECT_EQ(Choix(*prec, 1, r1), int32_t(h1));
    EXPECT_EQ(Choix(*prec, 2, r1), int32_t(h2));
}

// Which half of an existing halving the first splitting group takes, from the weeks the halves
// are already taught by the groups' teachers or under their subjects.
TEST_F(Repartiteur, HalvesOfAnExistingHalving) {
    const uint32_t m1 = UneMatiere(), m2 = UneMatiere(), m3 = UneMatiere();
    const uint32_t t1 = Prof(), t2 = Prof(), autre = Prof();
    const String nom = B->ParametresRessources()->NommagePartie().FPartitionDedoublement;
    struct TCas {
        const char* Nom;
        int32_t Moitie; // the half already taught: 0 the first, 1 the second
        uint32_t Prof, Matiere;
        bool PremierPrendLaSeconde;
    } cas[] = {
        {"the first group's subject on the first half", 0, autre, m1, true},
        {"the first group's subject on the second half", 1, autre, m1, false},
        {"the second group's teacher on the first half", 0, t2, m3, true},
        {"the first group's teacher on the first half", 0, t1, m3, false},
    };
    for (const TCas& x : cas) {
        SCOPED_TRACE(x.Nom);
        const uint32_t k = UneClasse(), d = PartitionDeGenre(k, GAPDedoublement, nom);
        const uint32_t moities[] = {Partie(k, d), Partie(k, d)};
        Cousin(x.Prof, moities[x.Moitie], x.Matiere);
        const uint32_t c = CoursComplexe({{t1, m1}, {t2, m2}}, {k});
        auto prec = Precisions(c);
        EXPECT_EQ(Repartir(*prec), rRepartitionOK);
        EXPECT_EQ(Choix(*prec, 0, RClasse(c, k)), int32_t(moities[x.PremierPrendLaSeconde ? 1 : 0]));
        EXPECT_EQ(Choix(*prec, 1, RClasse(c, k)), int32_t(moities[x.PremierPrendLaSeconde ? 0 : 1]));
    }
}

TEST_F(Repartiteur, PreciseGroupNames) {
    const uint32_t m1 = UneMatiere(), m2 = UneMatiere();
    const uint32_t k = UneClasse(), d = UnePartition(k), p1 = Partie(k, d), p2 = Partie(k, d),
                   p3 = Partie(k, d);
    const uint32_t g1 = UnGroupe(), g2 = UnGroupe();
    Composante(g1, PartieDivision, p2);
    Composante(g2, PartieDivision, p3);
    const uint32_t t1 = Prof(), t2 = Prof();
    const uint32_t c = CoursComplexe({{t1, m1}, {t2, m2}}, {k});
    auto prec = Precisions(c);
    const uint32_t rc = RClasse(c, k);
    const int32_t tous[] = {0, 1};
    prec->PreciserRClasseAPartager(rc, tous);
    prec->PreciserNomGroupe(0, B->XiGroupe()->GetNomGroupe(g1, true));
    prec->PreciserNomGroupe(1, B->XiGroupe()->GetNomGroupe(g2, true));
    EXPECT_EQ(Repartir(*prec), rRepartitionOK);
    EXPECT_EQ(Choix(*prec, 0, rc), int32_t(p2));
    EXPECT_EQ(Choix(*prec, 1, rc), int32_t(p3));
    EXPECT_EQ(prec->GetGroupeDePrecision(0)->FGroupeReutilise, g1);
    EXPECT_EQ(prec->GetGroupeDePrecision(1)->FGroupeReutilise, g2);

    // Linked parts: the named groups are dropped and the partition is searched from scratch,
    // where the part linked to one before it is not offered.
    LierParties(p2, p3);
    Cousin(t1, p1, m1);
    Cousin(t2, p3, m2);
    EXPECT_EQ(Repartir(*prec), rRepartitionOK);
    for (int32_t i = 0; i < 2; ++i) EXPECT_EQ(prec->GetGroupeDePrecision(i)->FGroupeReutilise, 0u);
    EXPECT_EQ(Choix(*prec, 0, rc), int32_t(p1));
    const int32_t nouvelle = Choix(*prec, 1, rc);
    ASSERT_LT(nouvelle, 0);
    EXPECT_EQ(AGenerer(*prec, 1, nouvelle).Partition, d);
}

TEST_F(Repartiteur, ResultsOfTheAnalysisAndTheMode) {
    const uint32_t m = UneMatiere();
    const uint32_t k1 = UneClasse(), k2 = UneClasse();
    const uint32_t c = CoursComplexe({{Prof(), m}, {Prof(), m}, {Prof(), m}}, {k1, k2});
    Lien(c, Salle, UneSalle()); // a room held by no group
    auto prec = Precisions(c);
    EXPECT_EQ(Repartir(*prec), rRepartitionIncomplete);
    for (int32_t i = 0; i < prec->NbGroupesARepartir(); ++i)
        EXPECT_TRUE(prec->GetGroupeDePrecision(i)->EstResolu());

    // A mode the course does not allow leaves the solution as it was.
    const int32_t avant = Choix(*prec, 0, RClasse(c, k1));
    EXPECT_EQ(Repartir(*prec, rModeRepartitionQuinzaines), rRepartitionImpossibleModeInterdit);
    EXPECT_EQ(Choix(*prec, 0, RClasse(c, k1)), avant);
    EXPECT_EQ(prec->GetGroupeDePrecision(0)->FPartiesGenerees.size(), 2u);
}

// The import's entry: the distribution, then on request the sessions through the service.
TEST_F(Repartiteur, DistributeThenGenerate) {
    TServicesCoursComplexeEssai services(B);
    const uint32_t m = UneMatiere();
    const uint32_t k1 = UneClasse(), k2 = UneClasse();
    const uint32_t c = CoursComplexe({{Prof(), m}, {Prof(), m}, {Prof(), m}}, {k1, k2});
    auto prec = Precisions(c);
    B->XiCours()->GestionCourant()->Acceder(1);
    const uint32_t courant = B->XiCours()->GestionCourant()->NumeroArticleCourant();

    EXPECT_EQ(
        TRepartiteurCoursComplexe::RepartirEtGenererSeances(prec.get(), rModeRepartitionStd, false, false),
        rRepartitionOK);
    EXPECT_TRUE(services.Creations.empty());
    EXPECT_LT(Choix(*prec, 2, RClasse(c, k2)), 0);

    EXPECT_EQ(
        TRepartiteurCoursComplexe::RepartirEtGenererSeances(prec.get(), rModeRepartitionStd, true, false),
        rRepartitionOK);
    ASSERT_EQ(services.Creations.size(), 1u);
    EXPECT_EQ(services.Creations[0].Partitions.size(), 2u);
    EXPECT_EQ(services.Creations[0].PartiesMatiere.size() + services.Creations[0].AutresParties.size(), 6u);
    EXPECT_EQ(services.Creations[0].Groupes.size(), 3u);
    EXPECT_FALSE(prec->GetGroupeDePrecision(0)->FNomGroupeGenere.empty());
    EXPECT_EQ(B->XiCours()->GestionCourant()->NumeroArticleCourant(), courant);

    services.RefuserCreation = true;
    EXPECT_EQ(
        TRepartiteurCoursComplexe::RepartirEtGenererSeances(prec.get(), rModeRepartitionStd, true, false),
        rRepartitionImpossibleException);
    // A mode the course does not allow generates nothing.
    EXPECT_EQ(TRepartiteurCoursComplexe::RepartirEtGenererSeances(prec.get(), rModeRepartitionQuinzaines,
                                                                  true, false),
              rRepartitionImpossibleModeInterdit);
    EXPECT_EQ(services.Creations.size(), 2u);
}

// Random small courses checked by the rules every solution keeps.
TEST_F(Repartiteur, RandomCoursesKeepTheRules) {
    std::mt19937 alea(62);
    const String dedoublement = B->ParametresRessources()->NommagePartie().FPartitionDedoublement;
    std::vector<uint32_t> matieres;
    for (int i = 0; i < 3; ++i) matieres.push_back(UneMatiere());
    for (int essai = 0; essai < 40; ++essai) {
        SCOPED_TRACE(essai);
        const int32_t nbProfs = 1 + int32_t(alea() % 3), nbClasses = 1 + int32_t(alea() % 3);
        std::vector<std::pair<uint32_t, uint32_t>> profs;
        std::map<uint32_t, uint32_t> matiereDe;
        for (int32_t i = 0; i < nbProfs; ++i) {
            profs.emplace_back(Prof(), matieres[alea() % 3]);
            matiereDe[profs.back().first] = profs.back().second;
        }
        std::vector<uint32_t> classes;
        std::map<uint32_t, std::vector<std::pair<uint32_t, uint32_t>>> vues; // part -> (teacher, subject)
        std::set<uint32_t> halvings;
        std::map<uint32_t, std::vector<std::vector<uint32_t>>>
            partitionsLibres; // class -> parts of its unlinked partitions
        // Per class: its partitions, some linked parts, a halving now and then, and cousins.
        for (int32_t i = 0; i < nbClasses; ++i) {
            const uint32_t k = UneClasse();
            classes.push_back(k);
            std::vector<std::vector<uint32_t>> partitions;
            for (uint32_t d = 0, n = alea() % 3; d < n; ++d) {
                const uint32_t partition = UnePartition(k);
                partitions.emplace_back();
                for (uint32_t p = 0, q = 2 + alea() % 3; p < q; ++p)
                    partitions.back().push_back(Partie(k, partition));
            }
            if (alea() % 3 == 0) {
                const uint32_t h = PartitionDeGenre(k, GAPDedoublement, dedoublement);
                partitions.push_back({Partie(k, h), Partie(k, h)});
                halvings.insert(k);
            }
            std::vector<uint32_t> parties, liees;
            for (const auto& d : partitions) parties.insert(parties.end(), d.begin(), d.end());
            for (size_t a = 0; a + 1 < parties.size(); ++a)
                if (alea() % 5 == 0) {
                    LierParties(parties[a], parties[a + 1]);
                    liees.insert(liees.end(), {parties[a], parties[a + 1]});
                }
            for (size_t d = 0; d < partitions.size(); ++d)
                if ((d + 1 < partitions.size() || !halvings.count(k)) &&
                    std::none_of(partitions[d].begin(), partitions[d].end(), [&](uint32_t p) {
                        return std::find(liees.begin(), liees.end(), p) != liees.end();
                    }))
                    partitionsLibres[k].push_back(partitions[d]);
            for (uint32_t p : parties)
                if (alea() % 2) {
                    const auto& [prof, matiere] = profs[alea() % profs.size()];
                    const uint32_t m = alea() % 4 ? matiere : matieres[alea() % 3];
                    Cousin(prof, p, m);
                    vues[p].emplace_back(prof, m);
                }
        }
        const uint32_t c = CoursComplexe(profs, classes, 1 + alea() % 3);
        auto prec = Precisions(c);
        std::vector<TypeEnsembleCardinal> exclusives;
        for (int32_t i = 0; i < prec->NbTotalGroupesDePrecision(); ++i)
            exclusives.push_back(prec->GetGroupeDePrecision(i)->FRRessourcesExclusives);
        const TypeResultatRepartition resultat = Repartir(*prec);
        ASSERT_NE(resultat, rRepartitionImpossibleException);
        if (resultat != rRepartitionOK) continue;

        const int32_t n = prec->NbGroupesARepartir();
        for (int32_t i = 0; i < n; ++i) {
            TGroupeDePrecision* g = prec->GetGroupeDePrecision(i);
            EXPECT_TRUE(g->EstResolu());
            EXPECT_EQ(g->FRRessourcesExclusives, exclusives[size_t(i)]);
        }
        // The partition a value stands for (an existing one, or the class's new one: 0), and
        // whether it is a new part.
        auto partitionDe = [&](int32_t AGroupe, int32_t AValeur) -> std::pair<uint32_t, bool> {
            if (AValeur > 0)
                return {B->XiPartieDeClasse()->GetArticle(uint32_t(AValeur), 2)->Contenu().NumeroPartition,
                        false};
            return {AGenerer(*prec, AGroupe, AValeur).Partition, true};
        };
        for (uint32_t k : classes) {
            const uint32_t rc = RClasse(c, k);
            std::vector<std::pair<int32_t, int32_t>> partages, moities; // (group, value)
            for (int32_t i = 0; i < n; ++i) {
                TGroupeDePrecision* g = prec->GetGroupeDePrecision(i);
                if (g->FRClassesAPartager.Contains(rc))
                    partages.emplace_back(i, int32_t(g->FSolutionPartage->GetValeur(rc)));
                if (g->FRClassesADedoubler.Contains(rc))
                    moities.emplace_back(i, int32_t(g->FSolutionDedoublement->GetValeur(rc)));
            }
            // Sharing groups: distinct parts of one partition, no two of them linked.
            std::set<uint32_t> partitions, existantes;
            for (const auto& [i, v] : partages) {
                partitions.insert(partitionDe(i, v).first);
                if (v > 0) {
                    EXPECT_TRUE(existantes.insert(uint32_t(v)).second);
                }
            }
            EXPECT_LE(partitions.size(), 1u);
            for (uint32_t a : existantes)
                for (uint32_t b : existantes)
                    if (a != b) {
                        EXPECT_FALSE(PartiesLieesEssai(a, b));
                    }
            if (!partages.empty() && *partitions.begin() == 0) {
                EXPECT_TRUE(prec->FPartitionsAGenerer->Existe(rc));
            }
            // Splitting groups: the first takes one half, the others the other one.
            if (moities.size() >= 2) {
                const auto [i0, v0] = moities[0];
                for (size_t j = 1; j < moities.size(); ++j) {
                    const auto [i, v] = moities[j];
                    EXPECT_EQ(partitionDe(i, v).first, partitionDe(i0, v0).first);
                    if (v0 > 0) {
                        EXPECT_GT(v, 0);
                        EXPECT_NE(v, v0);
                    } else {
                        EXPECT_EQ(AGenerer(*prec, i0, v0).MatiereLiee, -1);
                        EXPECT_EQ(AGenerer(*prec, i, v).MatiereLiee, -2);
                    }
                }
                if (v0 > 0) {
                    EXPECT_EQ(B->XiPartition()->GetArticle(partitionDe(i0, v0).first, 2)->Contenu().Nom,
                              dedoublement);
                }
            }
            // Parts before partitions: a split class with a halving of two parts gets no new one;
            // a shared class with a partition (no links) holding for each sharing group a distinct
            // part that only its teacher sees, under its subject, takes existing parts only.
            if (!moities.empty() && halvings.count(k)) {
                EXPECT_FALSE(prec->FPartitionsAGenerer->Existe(rc));
            }
            if (!partages.empty())
                for (const std::vector<uint32_t>& d : partitionsLibres[k]) {
                    std::vector<std::vector<uint32_t>> parts; // per sharing group, its level-0 parts
                    for (const auto& [i, v] : partages) {
                        const uint32_t prof = profs[size_t(i) % profs.size()].first;
                        const uint32_t matiere = matiereDe[prof];
                        parts.emplace_back();
                        for (uint32_t q : d) {
                            bool vu = false, seule = true;
                            for (const auto& [t, m] : vues[q]) {
                                if (!matiereDe.count(t)) continue;
                                seule = seule && m == matiere;
                                vu = vu || (t == prof && m == matiere);
                            }
                            if (vu && seule) parts.back().push_back(q);
                        }
                    }
                    if (!CouplageParfait(parts)) continue;
                    for (const auto& [i, v] : partages) EXPECT_GT(v, 0);
                    break;
                }
        }
        // The same base gives the same solution.
        auto encore = Precisions(c);
        Repartir(*encore);
        for (int32_t i = 0; i < n; ++i) {
            TGroupeDePrecision *a = prec->GetGroupeDePrecision(i), *b = encore->GetGroupeDePrecision(i);
            for (uint32_t k : classes)
                EXPECT_EQ(Choix(*prec, i, RClasse(c, k)), Choix(*encore, i, RClasse(c, k)));
            ASSERT_EQ(a->FPartiesGenerees.size(), b->FPartiesGenerees.size());
            for (size_t j = 0; j < a->FPartiesGenerees.size(); ++j)
                EXPECT_EQ(a->FPartiesGenerees[j].PrefixePartie, b->FPartiesGenerees[j].PrefixePartie);
        }
        // New parts, made as the complex-course service makes them: names of at most 16
        // characters, unique in their partitions.
        std::map<uint32_t, uint32_t> nouvellesPartitions; // class -> the partition made for it
        std::map<uint32_t, std::set<String>> noms;
        for (int32_t i = 0; i < n; ++i)
            for (const auto& p : prec->GetGroupeDePrecision(i)->FPartiesGenerees) {
                uint32_t partition = p.Partition;
                if (partition == 0) {
                    uint32_t& d = nouvellesPartitions[p.ClasseMere];
                    if (d == 0) d = UnePartition(p.ClasseMere);
                    partition = d;
                }
                String nom;
                NomPartieUnique(B, p.PrefixePartie, partition, nom);
                EXPECT_LE(nom.size(), size_t(CLongueurMaxNomPartie));
                EXPECT_TRUE(noms[partition].insert(nom).second);
                PartieNommee(p.ClasseMere, partition, nom);
            }
    }
}

} // namespace
