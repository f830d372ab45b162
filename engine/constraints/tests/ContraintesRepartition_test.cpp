// The weekly distribution constraints through the ordinary set: the bonus of the less loaded
// weeks of the course's classes (summed over the classes, capped at a day), the grouping of the
// courses of the parts of a class that share no pupil, and the more loaded fortnight of a
// subject barred to a fortnightly course of the other one.

#include "engine/constraints/ContraintesRepartition.h"

#include "data/settings/ParametresBrv_Calculateur.h"
#include "engine/constraints/Utilitaire_MAJRessource.h"
#include "engine/tests/FamillesContraintesEssai.h"
#include "engine/tests/SemainesEssai.h"

#include <gtest/gtest.h>

namespace {

class Repartition : public FamillesContraintesEssai {
protected:
    void EvaluerRepartition(uint32_t ACours, TypeModeEvaluationCours AMode, const TypeDomaine& ADomaine) {
        EvaluerSeule(2, new TContrainteRepartitionSemaine({DiagAucun}, DiagAucun, nullptr), ACours, AMode, ADomaine);
    }
};

TypeDomaine SemainesDeParite(uint32_t AReste) {
    TypeDomaine d;
    for (uint32_t w = 1; w <= 52; ++w)
        if (w % 2 == AReste) d.AjouterSemaine(w);
    return d;
}

TEST_F(Repartition, TheLessLoadedWeeksOfTheClassesGetTwoPointsPerSequenceOfGapCappedAtADay) {
    // Eight places a day in sequences of two: a gap of g places is worth g points, at most 8.
    struct Cas {
        const char* Nom;
        int32_t CoursSemaines1a10; // two-place courses of the class in weeks 1-10
        int32_t CoursSemaines11a20;
        bool SecondeClasse;        // a second class of the course loaded the other way
        bool CoursEvaluePose;      // the course itself placed in weeks 1-10
        int32_t Bonus;             // of week 11 over week 1
    };
    const Cas cas[] = {
        {"same load every week", 1, 1, false, false, 0},
        {"two places more in weeks 1-10", 1, 0, false, false, 2},
        {"a gap beyond a day is capped", 6, 0, false, false, 8},
        {"the gaps of two classes add up", 1, 0, true, false, 0},
        {"the course itself is left out", 0, 0, false, true, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TearDown();
        SetUp();
        Decouper(4, 2);
        const uint32_t k = UneClasse(), k2 = UneClasse();
        for (int32_t i = 0; i < c.CoursSemaines1a10; ++i) CoursPose(2 * uint32_t(i), 2, {{Classe, k}}, Pose, Semaines(1, 10));
        for (int32_t i = 0; i < c.CoursSemaines11a20; ++i) CoursPose(2 * uint32_t(i), 2, {{Classe, k}}, Pose, Semaines(11, 20));
        if (c.SecondeClasse) CoursPose(8, 2, {{Classe, k2}}, Pose, Semaines(11, 20));
        const uint32_t e = c.CoursEvaluePose ? CoursPose(12, 2, {{Classe, k}}, Pose, Semaines(1, 10))
                                             : CoursAPlacer(2, {{Classe, k}});
        if (c.SecondeClasse) Lien(e, Classe, k2);
        EvaluerRepartition(e, meEvaluerCoursMeilleurePlace, Semaines(1, 20));
        for (uint32_t p : {0u, 30u}) {
            EXPECT_EQ(Apport(11, p), c.Bonus);
            EXPECT_EQ(Apport(20, p), c.Bonus);
            EXPECT_EQ(Apport(10, p), 0);
        }
    }
}

TEST_F(Repartition, EachResourceOfTheCourseGetsTheBonusAndTheNextEvaluationReadsTheLoadsAgain) {
    Decouper(4, 2);
    const uint32_t k = UneClasse(), p = Prof();
    CoursPose(0, 2, {{Classe, k}}, Pose, Semaines(1, 10));
    const uint32_t e = CoursAPlacer(2, {{Classe, k}, {Professeur, p}});
    // One set for both evaluations, as the calculation keeps it from course to course.
    auto nouveauJeu = [&] {
        return std::make_unique<TJeuDeContraintesCours>(std::make_unique<TContexteContraintesCours>(B, Info),
                                                        TJeuDeContraintesCours::DiagnosticsAEliminerParDefaut(false),
                                                        false);
    };
    auto jeu = nouveauJeu();
    jeu->AjouterContraintes(2, {new TContrainteRepartitionSemaine({DiagAucun}, DiagAucun, nullptr)});
    auto evaluer = [&] {
        Grille = std::make_unique<TValeursPlaces>(Info);
        jeu->AppliquerContraintesCoursNumero(e, Semaines(1, 20), meEvaluerCoursMeilleurePlace, true, {}, *Grille);
        Temoin = std::make_unique<TValeursPlaces>(Info);
        nouveauJeu()->AppliquerContraintesCoursNumero(e, Semaines(1, 20), meEvaluerCoursMeilleurePlace, true, {},
                                                      *Temoin);
    };
    // The class's gap of two places, once for the class and once for the teacher.
    evaluer();
    EXPECT_EQ(Apport(11, 30), 4);
    EXPECT_EQ(Apport(1, 30), 0);
    // Weeks 11-20 as loaded as weeks 1-10 now; the class recounted, as a placement has it.
    CoursPose(4, 2, {{Classe, k}}, Pose, Semaines(11, 20));
    MarquerRessourceAMettreAJour(B, Classe, k);
    evaluer();
    EXPECT_EQ(Apport(11, 30), 0);
    EXPECT_EQ(Apport(1, 30), 0);
}

TEST_F(Repartition, OnlyABestPlaceEvaluationWeighsTheWeeks) {
    const uint32_t k = UneClasse();
    CoursPose(0, 2, {{Classe, k}}, Pose, Semaines(1, 10));
    EvaluerRepartition(CoursAPlacer(1, {{Classe, k}}), meEvaluerCoursPlacesPossibles, Semaines(1, 20));
    EXPECT_EQ(Apport(11, 30), 0);
}

TEST_F(Repartition, APartIsDrawnToThePlacedCoursesOfTheClassPartsItSharesNoPupilWith) {
    B->ParametresCalculateur()->SetOptionCalcul(Regroupement, 9);
    const uint32_t k = UneClasse(), d = UnePartition(k);
    const uint32_t a = Partie(k, d), b = Partie(k, d), liee = Partie(k, d);
    LierParties(a, liee);
    CoursPose(4, 2, {{PartieDivision, b}});
    CoursPose(7, 1, {{PartieDivision, liee}});
    CoursPose(15, 1, {{PartieDivision, b}}, Pose, Semaines(1, 10));
    CoursPose(12, 1, {{PartieDivision, b}}, APoser);
    const uint32_t e = CoursAPlacer(1, {{PartieDivision, a}});
    EvaluerSeule(2, new TContrainteRegroupementCoursDePartie({DiagAucun}, DiagAucun, nullptr), e,
                 meEvaluerCoursMeilleurePlace, Semaines(1, 20));
    struct Cas {
        uint32_t Semaine, Place;
        int32_t Increment;
    };
    // Half of the weight of 9, rounded toward zero, over each place of the placed courses.
    const Cas cas[] = {{1, 4, 4}, {1, 5, 4}, {1, 7, 0}, {1, 12, 0}, {1, 15, 4}, {11, 15, 0}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Place);
        EXPECT_EQ(Apport(c.Semaine, c.Place), c.Increment);
    }
    // Not at a single place.
    EvaluerSeule(2, new TContrainteRegroupementCoursDePartie({DiagAucun}, DiagAucun, nullptr), e,
                 meEvaluerCoursPlaceUnique, Semaines(1, 20));
    EXPECT_EQ(Apport(1, 4), 0);
}

TEST_F(Repartition, TheMoreLoadedFortnightOfASubjectIsBarredToACourseOfTheOther) {
    // The first fortnight is the odd weeks.
    struct Cas {
        const char* Nom;
        bool Impaires, Paires;  // cousins of the subject in the odd, the even weeks
        bool AutreMatiere;      // the cousins are of another subject
        bool Option;
        TypeGenrePeriode Periode;
        bool Semaine1, Semaine2; // forbidden
    };
    const Cas cas[] = {
        {"odd weeks loaded, course of the even ones", true, false, false, true, SemaineB, true, false},
        {"odd weeks loaded, course of the odd ones", true, false, false, true, SemaineA, false, false},
        {"even weeks loaded, course of the odd ones", false, true, false, true, SemaineA, false, true},
        {"even weeks loaded, course of the even ones", false, true, false, true, SemaineB, false, false},
        {"odd weeks loaded, any-fortnight course", true, false, false, true, SemaineQ, true, false},
        {"both fortnights equal", true, true, false, true, SemaineB, false, false},
        {"cousins of another subject", true, false, true, true, SemaineB, false, false},
        {"without the calculation's option", true, false, false, false, SemaineB, false, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TearDown();
        SetUp();
        if (c.Option) B->ParametresCalculateur()->SetOptionsCalculQuinzaines({oqRepartirQuinzaineMemeMatiere});
        const uint32_t k = UneClasse(), m = UneMatiere(), autre = UneMatiere();
        const uint32_t mc = c.AutreMatiere ? autre : m;
        if (c.Impaires) CoursPose(2, 2, {{Classe, k}}, Pose, SemainesDeParite(1), SemaineA, mc);
        if (c.Paires) CoursPose(4, 2, {{Classe, k}}, Pose, SemainesDeParite(0), SemaineB, mc);
        const uint32_t e = CoursAPlacer(1, {{Classe, k}}, m);
        ModifierCours(e, [&](TypeCours& x) { x.Periode = c.Periode; });
        Evaluer(e);
        EXPECT_EQ(!Grille->Possible(1, 30), c.Semaine1);
        EXPECT_EQ(!Grille->Possible(2, 30), c.Semaine2);
        EXPECT_EQ(Diags(30, 1).Contains(DiagRepartitionQuinzaine), c.Semaine1);
        EXPECT_EQ(Diags(30, 2).Contains(DiagRepartitionQuinzaine), c.Semaine2);
    }
}

// ---------------------------------------------------------------------------------------------
// The models. Weekly: each class of the course leaves, in each week, the gap between its most
// loaded week and its load there; the weeks whose summed gap is above the smallest get 2 points
// per sequence of it, at most a day's worth. Fortnight: the fortnight whose heaviest week holds
// more of the course's subject is barred to a course of the other fortnight.

class RepartitionModele : public FamillesContraintesEssai {};

TEST_F(RepartitionModele, TheLessLoadedWeeksOfTheClassesGetTheirBonus) {
    int32_t avecBonus = 0;
    for (uint32_t graine = 1; graine <= 16; ++graine) {
        SCOPED_TRACE(graine);
        std::mt19937 alea(graine);
        ReglerGrilleAleatoire(alea);
        SCOPED_TRACE(TexteReglage());
        const uint32_t nbClasses = 1 + graine % 2;
        std::vector<uint32_t> classes;
        std::vector<std::vector<TypeCousinModele>> cousins;
        for (uint32_t k = 0; k < nbClasses; ++k) {
            classes.push_back(UneClasse());
            cousins.push_back(CousinsAleatoires(alea, {{Classe, classes.back()}}, 3 + uint32_t(alea()) % 8));
        }
        const uint32_t duree = 1 + graine % 3;
        const uint32_t e = CoursAEvaluer(duree, {{Classe, classes[0]}});
        if (nbClasses == 2) Lien(e, Classe, classes[1]);

        std::array<int32_t, 53> somme{};
        for (const std::vector<TypeCousinModele>& liste : cousins) {
            std::array<int32_t, 53> charge{};
            int32_t maximum = 0;
            for (uint32_t w = 1; w <= 52; ++w) {
                if (!CSemainesModele.Contient(w)) continue;
                for (const TypeCousinModele& c : liste)
                    if (c.Semaines.Contient(w)) charge[w] += int32_t(c.Duree);
                maximum = std::max(maximum, charge[w]);
            }
            for (uint32_t w = 1; w <= 52; ++w)
                if (CSemainesModele.Contient(w)) somme[w] += maximum - charge[w];
        }
        int32_t minimum = INT32_MAX;
        for (uint32_t w = 1; w <= 52; ++w)
            if (CSemainesModele.Contient(w)) minimum = std::min(minimum, somme[w]);

        JeuAvec({});
        Jeu->AppliquerContraintesCoursNumero(e, CSemainesModele, meEvaluerCoursMeilleurePlace, true, {}, *Grille);
        TValeursPlaces temoin(Info);
        temoin.Copier(*Grille);
        JeuAvec({{2, new TContrainteRepartitionSemaine({DiagAucun}, DiagAucun, nullptr)}});
        Jeu->AppliquerContraintesCoursNumero(e, CSemainesModele, meEvaluerCoursMeilleurePlace, true, {}, *Grille);
        for (uint32_t w = 1; w <= 52; ++w) {
            if (!CSemainesModele.Contient(w)) continue;
            // Written once for each class evaluated.
            const int32_t bonus = int32_t(nbClasses) * std::min(somme[w] - minimum, int32_t(Info.PlacesParJour)) * 2 /
                                  int32_t(Info.PlacesParSequence);
            if (bonus) ++avecBonus;
            for (uint32_t s = 0; s < Info.PlacesParSemaine; ++s) {
                if (s % Info.PlacesParJour + duree > Info.PlacesParJour) continue;
                ASSERT_EQ(Grille->GetValeur(w, s) - temoin.GetValeur(w, s), bonus) << "week " << w << " place " << s;
            }
        }
    }
    EXPECT_GT(avecBonus, 10);
}

TEST_F(RepartitionModele, TheFortnightWithMoreOfTheSubjectIsBarredToACourseOfTheOther) {
    B->ParametresCalculateur()->SetOptionsCalculQuinzaines({oqRepartirQuinzaineMemeMatiere});
    int32_t interdites = 0;
    const TypeGenrePeriode periodes[] = {SemaineA, SemaineB, SemaineQ};
    for (uint32_t graine = 1; graine <= 24; ++graine) {
        SCOPED_TRACE(graine);
        std::mt19937 alea(graine);
        ReglerGrilleAleatoire(alea);
        SCOPED_TRACE(TexteReglage());
        const uint32_t k = UneClasse(), m = UneMatiere(), autre = UneMatiere();
        const std::vector<TypeCousinModele> cousins =
            CousinsAleatoires(alea, {{Classe, k}}, 3 + uint32_t(alea()) % 6, {m, m, autre});
        const TypeGenrePeriode periode = periodes[graine % 3];
        JeuAvec({{3, new TContrainteRepartitionQuinzaineMemeMatiere({DiagRepartitionQuinzaine}, DiagAucun, nullptr)}});
        const uint32_t duree = 1 + graine % 2;
        // Not placed yet, the course still spans both fortnights: the constraint chooses.
        const uint32_t e = CoursAEvaluer(duree, {{Classe, k}}, m);
        ModifierCours(e, [&](TypeCours& x) { x.Periode = periode; });

        const TypeDomainesFrequences& frequences = B->ParametresAnnee()->DomainesFrequences();
        auto plusLourde = [&](const TypeDomaine& AQuinzaine) {
            int32_t maximum = 0;
            for (uint32_t w = 1; w <= 52; ++w) {
                if (!(CSemainesModele * AQuinzaine).Contient(w)) continue;
                int32_t charge = 0;
                for (const TypeCousinModele& c : cousins)
                    if (c.Periode != SemaineAB && c.Matiere == m && c.Semaines.Contient(w)) charge += int32_t(c.Duree);
                maximum = std::max(maximum, charge);
            }
            return maximum;
        };
        const int32_t m1 = plusLourde(frequences[QZ1]), m2 = plusLourde(frequences[QZ2]);
        TypeDomaine barrees;
        if (m1 > m2 && periode != SemaineA) barrees = frequences[QZ1];
        if (m2 > m1 && periode != SemaineB) barrees = frequences[QZ2];
        const TypeInterditesModele attendu =
            ModeleSurPlaces(duree, CSemainesModele, [&](uint32_t, uint32_t w) { return barrees.Contient(w); });
        const TypeInterditesModele obtenu = Interdites(e);
        EXPECT_TRUE(MemesInterdites(obtenu, attendu));
        interdites += int32_t(obtenu.size());
    }
    EXPECT_GT(interdites, 50);
}

} // namespace
