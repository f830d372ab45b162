// The lateness verifier's follow-up on a base the data server serves: the follow-up service's
// creation travels as the commit of the run's transaction, which a logged-in client receives
// and the base's journal replays.

#include "data/verification/OptionsVerification.h"
#include "data/xi/TransactionBase.h"
#include "declarations/pupils/ServiceEleve.h"
#include "server/donnees/InstanciateurBaseServeur.h"
#include "services/tests/ServeurServicesEssai.h"
#include "tables/schoollife/TableBrv_Retard.h"
#include "tables/schoollife/TableBrv_SuiviAbsenceRetard.h"
#include "verification/tables/VerificateurRetard.h"

#include <gtest/gtest.h>

namespace essai_verificateur_retard_serveur {

using namespace essai_serveur;

struct TBaseRetardsServeur : TBasePersonnesEssai {
    TBaseRetardsServeur() {
        Liste->Vider();
        TRegistreServicesBase::CreerServices(Liste.get(), Couple.Net.get(), Base(), false);
    }
};

class VerificateurRetardServeur : public essai_services::TServeurBaseEssai<TBaseRetardsServeur> {};

TEST_F(VerificateurRetardServeur, TheCreatedFollowUpReachesAClientAndARestart) {
    TBaseXiBrv* b = B.Base();
    uint32_t eleve = 0;
    b->GetService<IServiceEleve>()->Creer(u"Durand", u"Léa", TDateTime(40000), eleve);
    TypeRetard r{};
    b->XiRetard()->RemplirArticleDefaut(r);
    r.NumeroEleve = eleve;
    const uint32_t retard = b->XiRetard()->CreerArticle(r);
    B.Couple.Enregistrer();

    TClientServeurEssai& temoin = NouveauClient();
    ASSERT_EQ(temoin.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    essaitcp::Traiter(50);
    const size_t vues = Notifications(temoin);

    auto verificateur = TVerificateurTable::Creer<TVerificateurRetard>(b, true, b->XiRetard());
    ComPtr<IOptionsVerification> options =
        CreerOptionsVerification({OV_AvecCorrection, OV_AvecMessage, OV_InvocationManuelle});
    ComPtr<IErreur> resultat;
    ComPtr<ITransactionBase> transaction;
    b->DebuterTransaction(false, transaction);
    verificateur->VerifierSpecifiques(options.get(), {}, resultat);
    transaction->Valider();
    ASSERT_TRUE(resultat);
    EXPECT_EQ(b->XiSuiviAbsenceRetard()->SuivisDEnregistrement(retard, GAR_Retard).size(), 1u);

    EXPECT_TRUE(essaitcp::Attendre([&] { return Notifications(temoin) >= vues + 1; })) << "the client is told";
    essaitcp::Traiter(20);
    EXPECT_EQ(Notifications(temoin), vues + 1) << "one commit";

    std::unique_ptr<TCoupleBrvEssai> relue = Relue("relue.tlx");
    EXPECT_EQ(relue->BaseXi->XiSuiviAbsenceRetard()->SuivisDEnregistrement(retard, GAR_Retard).size(), 1u);
}

} // namespace essai_verificateur_retard_serveur
