// The lateness verifier's follow-up on a base the data server serves: the follow-up service's
// creation travels as the commit of the run's transaction, which a logged-in client receives
// and the base's journal replays.

#include "declarations/pupils/ServiceEleve.h"
#include "tables/schoollife/TableBrv_Retard.h"
#include "tables/schoollife/TableBrv_SuiviAbsenceRetard.h"
#include "verification/tables/VerificateurRetard.h"
#include "verification/tests/VerificationServeurEssai.h"

#include <gtest/gtest.h>

namespace essai_verificateur_retard_serveur {

using namespace essai_serveur;

class VerificateurRetardServeur : public TVerificationServeurEssai<> {};

TEST_F(VerificateurRetardServeur, TheCreatedFollowUpReachesAClientAndARestart) {
    TBaseXiBrv* b = B.Base();
    uint32_t eleve = 0;
    b->GetService<IServiceEleve>()->Creer(u"Durand", u"Léa", TDateTime(40000), eleve);
    TypeRetard r{};
    b->XiRetard()->RemplirArticleDefaut(r);
    r.NumeroEleve = eleve;
    const uint32_t retard = b->XiRetard()->CreerArticle(r);
    B.Couple.Enregistrer();

    size_t vues = 0;
    TClientServeurEssai& temoin = Temoin(vues);

    const ComPtr<IErreur> resultat = Corriger<TVerificateurRetard>(b->XiRetard());
    ASSERT_TRUE(resultat);
    EXPECT_EQ(b->XiSuiviAbsenceRetard()->SuivisDEnregistrement(retard, GAR_Retard).size(), 1u);

    VerifierUnCommit(temoin, vues);

    std::unique_ptr<TCoupleBrvEssai> relue = Relue("relue.tlx");
    EXPECT_EQ(relue->BaseXi->XiSuiviAbsenceRetard()->SuivisDEnregistrement(retard, GAR_Retard).size(), 1u);
}

} // namespace essai_verificateur_retard_serveur
