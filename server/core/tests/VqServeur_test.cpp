#include "server/core/tests/ServeurEssai.h"

#include <gtest/gtest.h>

TLX_SERVICE_IMPL(IServiceEssaiServeur)
TLX_SERVICE_NIVEAUX(IServiceEssaiServeur, NAC_Modification, (Lire, NAC_Consultation), (Administrer, NAC_Administration))
TLX_CLASS_IMPL(essai_serveur::TServiceEssaiServeur)
TLX_CLASS_IMPL(TGestionBaseUtilisateursEssai)
TLX_CLASS_IMPL(TServiceUtilisateurEssai)

using namespace essai_serveur;

namespace {

class LoginServeur : public ServeurEssai {};

TEST_F(LoginServeur, SuperUserLogsInOverLoopbackAndHisCallRunsUnderHisIdentity) {
    TClientServeurEssai& client = NouveauClient();
    ASSERT_EQ(client.Identifier(u"SPR", u"secret"), 0);
    ASSERT_EQ(client.Authentifier(), 0);
    const std::vector<int32_t> connexions = ConnexionsServeur();
    ASSERT_EQ(connexions.size(), 1u);
    const TypeClientIP ligne = LigneServeur(connexions[0]);
    for (int32_t sens : {SensEmission, SensReception}) {
        EXPECT_EQ(ligne.InfosFluxDonnees[sens].Format, 2);
        EXPECT_EQ(ligne.InfosFluxDonnees[sens].Cle.EnChaine().size(), 60u);
    }
    EXPECT_EQ(ligne.InfosFluxDonnees[SensEmission].Cle.EnChaine(), ligne.InfosFluxDonnees[SensReception].Cle.EnChaine());

    const auto [statut, raison] = client.Login(DemandeModif);
    EXPECT_EQ(statut, AutoriseModif);
    EXPECT_EQ(raison, 0);

    client.Service()->Ecrire(7);
    EXPECT_EQ(Service->Valeur, 7u);
    ASSERT_EQ(Service->Appels.size(), 1u);
    EXPECT_EQ(Service->Appels[0].IdentConnexion, connexions[0]);
    EXPECT_EQ(Service->Appels[0].IdentUtilisateur, IdentDe(SuperUtilisateur));
    EXPECT_EQ(Service->Appels[0].Statut, AutoriseModif);
    // Afterwards the server works as itself again.
    EXPECT_EQ(FContexte->GetIdentConnexion(), 0);
    EXPECT_EQ(FContexte->GetIdentUtilisateur(), IdentDe(SuperUtilisateur));
}

} // namespace
