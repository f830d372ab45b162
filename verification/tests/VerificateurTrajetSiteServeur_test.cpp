// The journeys' repair on a base the data server serves: the deletion of a journey from a site
// to itself travels as one commit that a logged-in client receives.

#include "tables/timetable/TableBrv_Site.h"
#include "tables/timetable/TableBrv_TrajetSite.h"
#include "verification/tables/VerificateurTrajetSite.h"
#include "verification/tests/VerificationServeurEssai.h"

#include <gtest/gtest.h>

namespace essai_verificateur_trajet_site_serveur {

using namespace essai_serveur;

using VerificateurTrajetSiteServeur = TVerificationServeurEssai<>;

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

    size_t vues = 0;
    TClientServeurEssai& temoin = Temoin(vues);

    const ComPtr<IErreur> resultat = Corriger<TVerificateurTrajetSite>(trajets);
    ASSERT_TRUE(resultat);
    EXPECT_FALSE(trajets->Existe(boucle));

    VerifierUnCommit(temoin, vues);
}

} // namespace essai_verificateur_trajet_site_serveur
