// Moving a father whose children are volatile: with the re-arrangement option its children are
// laid out in the arrangement the urgency evaluation found best at the new place.

#include "engine/placement/PlacementCours.h"

#include "engine/evaluation/WinCoursVolatils.h"
#include "engine/evaluation/tests/EvaluationEssai.h"
#include "engine/tests/ServicesPlacementEssai.h"
#include "engine/tests/TraceCalculEssai.h"

#include <gtest/gtest.h>

namespace {

class PlacementVolatils : public EvaluationEssai {
protected:
    void SetUp() override {
        EvaluationEssai::SetUp();
        CreerCompteursVerrouillagesEssai(B);
    }
    TServicesPlacementEssai Services;
};

} // namespace

TEST_F(PlacementVolatils, MovedFatherTakesTheBestArrangementOfItsChildren) {
    for (const bool reorganiser : {false, true}) {
        SCOPED_TRACE(reorganiser);
        const uint32_t pere = UnCours(CoursPere, 0, 3, 2);
        ModifierCours(pere, [](TypeCours& c) {
            c.CoursFilsVolatiles = true;
            c.Etat = Pose;
        });
        const uint32_t fils = UnCours(CoursFils, pere, 0, 1);
        ModifierCours(fils, [](TypeCours& c) { c.Etat = Pose; });
        // The father is worth more wherever its child sits in its second place.
        CreerJeu([this, fils](uint32_t ACours, uint32_t) {
            TypeCours c;
            B->XiCours()->LireArticle(fils, c);
            return ACours != fils && c.Place == 1 ? 100 : 0;
        });
        TTraceCalculEssai trace({tcEvaluationAppel});

        TypeResultatPlacement r;
        TypeOptionsPlacementCours options{cAutoriserFairePlaceVerrouilles};
        if (reorganiser) options.Include(cReorganiserSiFilsVolatiles);
        PlacerCours(B, pere, 12, r, options, CDomaineVide, 0, CDomainePlein, SemaineAB);
        EXPECT_FALSE(r.EstUnRefus());
        TypeCours p, f;
        B->XiCours()->LireArticle(pere, p);
        B->XiCours()->LireArticle(fils, f);
        EXPECT_EQ(p.Place, 12u);
        EXPECT_EQ(f.Etat, Pose);
        EXPECT_EQ(f.Place, reorganiser ? 1u : 0u);
        const auto& lignes = TTraceCalculEssai::Lignes();
        const bool tracee = std::any_of(lignes.begin(), lignes.end(), [&](const std::string& l) {
            return l.rfind("DisposerLesFilsDeLaMeilleureFacon cours " + std::to_string(pere) +
                               ", meilleur disposition \"" + std::to_string(fils) + "@1AB\"",
                           0) == 0;
        });
        EXPECT_EQ(tracee, reorganiser);
    }
}
