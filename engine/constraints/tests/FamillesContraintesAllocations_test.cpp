// A warm evaluation allocates nothing, through the ordinary set at the best place (a class part,
// subjects, fortnights, sessions of one course drawn together, the weekly distribution,
// shortened days and sites) as through the substitute set (a teacher with priorities), however
// many cousins.

#include "data/settings/ParametresBrv_Calculateur.h"
#include "data/settings/ParametresBrv_Site.h"
#include "engine/tests/CompteurAllocationsEssai.h"
#include "engine/tests/FamillesContraintesEssai.h"

#include <gtest/gtest.h>

namespace {

class FamillesAllocations : public FamillesContraintesEssai {};

TEST_F(FamillesAllocations, AWarmEvaluationAllocatesNothingPerCousin) {
    B->ParametresCalculateur()->SetOptionsCalculQuinzaines({oqRepartirQuinzaineMemeMatiere});
    B->ParametresSite()->SetGenreActivation(SurPauses);
    B->ParametresSite()->SetActivationPause(1, true);
    B->ParametresSite()->SetPositionPause(1, 4);
    B->ParametresSite()->SetMaxChangementsProfs(1);
    B->ParametresSite()->SetMaxChangementsEleves(1);
    const uint32_t s1 = UnSite(), s2 = UnSite();
    Trajet(s1, s2, 1);

    const uint32_t p = ProfContraint([](TypeContraintesProfesseur& c) {
        c.JoursEcourtesAuPlusTotGarantis = 2;
        c.NombreHeuresEcourteesAuPlusTot = 2;
        c.JoursEcourtesAuPlusTardGarantis = 2;
        c.NombreHeuresEcourteesAuPlusTard = 2;
    });
    const uint32_t k = UneClasse(), d = UnePartition(k), a = Partie(k, d), b = Partie(k, d);
    const uint32_t m = UneMatiere();
    Dispo(GenreRessourceEnGenreArticleDispo(Professeur), p, GD_Priorite1, 2, 30);
    Dispo(GenreRessourceEnGenreArticleDispo(Professeur), p, GD_Priorite2, 5, 40);

    const uint32_t e = CoursAPlacer(1, {{Professeur, p}, {PartieDivision, a}}, m);
    ModifierCours(e, [&](TypeCours& x) {
        x.Periode = SemaineA;
        x.NumeroSite = s1;
    });
    // The substitute course is the teacher's alone.
    const uint32_t substitut = CoursAPlacer(1, {{Professeur, p}});
    ModifierCours(substitut, [&](TypeCours& x) { x.NumeroSite = s1; });
    auto allocations = [&](bool ASubstituts) {
        std::unique_ptr<TJeuDeContraintesCours>& jeu = ASubstituts ? G_JeuDeContraintesSubstituts : G_JeuDeContraintesCours;
        CreerJeuDeContraintesCours(jeu, Info, ASubstituts);
        const TypeModeEvaluationCours mode = ASubstituts ? meEvaluerCoursPlacesPossibles : meEvaluerCoursMeilleurePlace;
        auto evaluer = [&] {
            jeu->AppliquerContraintesCoursNumero(ASubstituts ? substitut : e, CDomainePlein, mode, true, {},
                                                 *Grille);
        };
        for (int i = 0; i < 3; ++i) evaluer(); // warm-up
        TCompteurAllocationsEssai compteur;
        evaluer();
        return compteur.Nombre();
    };
    EXPECT_EQ(allocations(false), 0u);
    EXPECT_EQ(allocations(true), 0u);
    TypeCours evalue;
    B->XiCours()->LireArticle(e, evalue);
    const uint32_t identifiant = evalue.IdentifiantCours;
    for (uint32_t i = 0; i < 40; ++i) {
        const TypeGenreRessource genre = i % 3 == 0 ? Professeur : PartieDivision;
        const uint32_t r = i % 3 == 0 ? p : i % 2 ? a : b;
        const uint32_t c = CoursPose(i % 47, 1 + i % 2, {{genre, r}}, i % 5 ? Pose : Impose, CDomainePlein,
                                     i % 4 == 0 ? SemaineB : SemaineAB, m);
        ModifierCours(c, [&](TypeCours& x) {
            // Now and then another session of the course evaluated.
            x.IdentifiantCours = i % 10 == 1 ? identifiant : 1000 + c;
            x.NumeroSite = i % 2 ? s1 : s2;
        });
    }
    EXPECT_EQ(allocations(false), 0u);
    EXPECT_EQ(allocations(true), 0u);
}

} // namespace
