// The model-check fixture against the simplest rule it can hold: a class takes one course at a
// time. On drawn grids, the cousins it places must be seen by the engine where and when the
// fixture says, and its reading of the grid must leave aside the start places that leave the day.

#include "engine/constraints/ContraintesNonSimultaneite.h"
#include "engine/tests/ModeleContraintesEssai.h"

namespace {

class ModeleContraintesHarnais : public ModeleContraintesEssai {};

TEST_F(ModeleContraintesHarnais, DrawnGridsAndCousinsAreThoseTheEngineEvaluates) {
    int32_t interdites = 0;
    for (uint32_t graine = 1; graine <= 12; ++graine) {
        SCOPED_TRACE(graine);
        std::mt19937 alea(graine);
        const TypeReglageModele r = ReglerGrilleAleatoire(alea);
        SCOPED_TRACE(TexteReglage());
        ASSERT_EQ(Info.JoursParSemaine, r.Jours);
        ASSERT_EQ(Info.PlacesParJour, r.PlacesParJour);
        ASSERT_EQ(Info.PlacesParSequence, 2u);
        const uint32_t k = UneClasse();
        const std::vector<TypeCousinModele> cousins = CousinsAleatoires(alea, {{Classe, k}}, 5);
        JeuAvec({{3, new TContrainteNonSimultaneiteRessource({DiagOccupe, DiagOccupeVerrouilleDure},
                                                             DiagAucun, nullptr)}});
        const uint32_t duree = 1 + graine % 3;
        const uint32_t e = CoursAEvaluer(duree, {{Classe, k}});
        const TypeInterditesModele attendu =
            ModeleSurPlaces(duree, CSemainesModele, [&](uint32_t s, uint32_t w) {
                for (const TypeCousinModele& c : cousins)
                    if (c.Semaines.Contient(w) && s < c.Place + c.Duree && c.Place < s + duree) return true;
                return false;
            });
        const TypeInterditesModele obtenu = Interdites(e);
        EXPECT_TRUE(MemesInterdites(obtenu, attendu));
        interdites += int32_t(obtenu.size());
    }
    EXPECT_GT(interdites, 50);
}

} // namespace
