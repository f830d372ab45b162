// The journeys' repair on a base the data server serves: the deletion of a journey from a site
// to itself travels as one commit that a logged-in client receives.

#include "data/verification/OptionsVerification.h"
#include "data/xi/TransactionBase.h"
#include "server/core/tests/ServeurEssai.h"
#include "server/donnees/InstanciateurBaseServeur.h"
#include "services/tests/ServeurServicesEssai.h"
#include "tables/timetable/TableBrv_Site.h"
#include "tables/timetable/TableBrv_TrajetSite.h"
#include "verification/tables/VerificateurTrajetSite.h"

#include <gtest/gtest.h>

namespace essai_verificateur_trajet_site_serveur {

using namespace essai_serveur;

struct TBaseTrajetsServeur : TBasePersonnesEssai {
    TBaseTrajetsServeur() {
        Liste->Vider();
        TRegistreServicesBase::CreerServices(Liste.get(), Couple.Net.get(), Base(), false);
    }
};

using VerificateurTrajetSiteServeur = essai_services::TServeurBaseEssai<TBaseTrajetsServeur>;

TEST_F(VerificateurTrajetSiteServeur, TheDeletionReachesAClient) {
    TBaseXiBrv* b = B.Base();
    TypeSite s{};
    b->XiSite()->RemplirArticleDefaut(s);
    s.Nom = u"Nord";
    s.Ident = b->XiSite()->ProchainIdent();
    const uint32_t site = b->XiSite()->CreerArticleSansControle(s);
    TXiTrajetSite* trajets = b->XiTrajetSite();
    TypeTrajetSite t{trajets->ProchainIdent(), site, site, {}};
    const uint32_t boucle = trajets->CreerArticleSansControle(t);
    ASSERT_NE(boucle, 0u);
    B.Couple.Enregistrer();

    TClientServeurEssai& temoin = NouveauClient();
    ASSERT_EQ(temoin.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    essaitcp::Traiter(50);
    const size_t vues = Notifications(temoin);

    auto verificateur = TVerificateurTable::Creer<TVerificateurTrajetSite>(b, true, trajets);
    ComPtr<IOptionsVerification> options =
        CreerOptionsVerification({OV_AvecCorrection, OV_AvecMessage, OV_InvocationManuelle});
    ComPtr<IErreur> resultat;
    ComPtr<ITransactionBase> transaction;
    b->DebuterTransaction(false, transaction);
    verificateur->VerifierSpecifiques(options.get(), {}, resultat);
    transaction->Valider();
    ASSERT_TRUE(resultat);
    EXPECT_FALSE(trajets->Existe(boucle));

    EXPECT_TRUE(essaitcp::Attendre([&] { return Notifications(temoin) >= vues + 1; })) << "the client is told";
    essaitcp::Traiter(20);
    EXPECT_EQ(Notifications(temoin), vues + 1) << "one commit";
}

} // namespace essai_verificateur_trajet_site_serveur
