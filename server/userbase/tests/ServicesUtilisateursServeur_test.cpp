#include "server/core/tests/ServeurEssai.h"
#include "server/userbase/ServicesUtilisateurs.h"

#include <gtest/gtest.h>

using namespace essai_serveur;

namespace {

// The user base's services behind the server's interlocutor 8, over real connections.
class ServicesUtilisateursServeur : public ServeurEssai {
protected:
    static constexpr int32_t InterlocuteurBaseUtilisateurs = 8;
    void SetUp() override {
        ServeurEssai::SetUp();
        Liste = std::make_unique<TProxiesServicesLocauxUTI>(&FGestion.Base());
        Serveur->GestionnaireInterlocuteurs->Ajouter(
            {InterlocuteurBaseUtilisateurs},
            ComPtr<IInterlocuteur>(new TInterlocuteurDiffusionTCP(InterlocuteurBaseUtilisateurs,
                                                                  static_cast<ICommuniquantReseau*>(Serveur.get()),
                                                                  Liste.get()))
                .get());
    }
    void TearDown() override {
        Clients.clear();
        Liste.reset();
        ServeurEssai::TearDown();
    }
    ComPtr<IServiceUtilisateur> ServiceUtilisateur(TClientServeurEssai& AClient) {
        ComPtr<IInterlocuteur> interlocuteur;
        CreerInterlocuteurClientUnique(InterlocuteurBaseUtilisateurs, &AClient.Point, GenreCommunicationTcp,
                                       AClient.Connexion, interlocuteur);
        ComPtr<IInfoServiceInvocable> info(new TInfoServiceInvocableAuto(IServiceUtilisateur::Declaration()));
        ComPtr<IProxyServiceInvocable> proxy(new TProxyGeneriqueServiceInvocable(info.get(), false, -1));
        proxy->SetInvocateur(
            ComPtr<IInvocateurService>(new TInvocateurServiceInterlocuteur(interlocuteur.get(), TGUID{})).get());
        Proxies.push_back(proxy);
        return Supports<IServiceUtilisateur>(proxy);
    }
    String NomDe(uint32_t AUtilisateur) {
        TypeUtilisateur u;
        FGestion.Base().Utilisateurs()->LireUtilisateur(AUtilisateur, u);
        return u.Nom;
    }

    std::unique_ptr<TProxiesServicesLocauxUTI> Liste;
    std::vector<ComPtr<IProxyServiceInvocable>> Proxies;
};

TEST_F(ServicesUtilisateursServeur, OnlyAnAdministratorChangesTheUserBaseAndEveryLoggedClientHearsOfIt) {
    TClientServeurEssai& marie = NouveauClient();
    ASSERT_EQ(marie.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    TClientServeurEssai& anne = NouveauClient();
    ASSERT_EQ(anne.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);

    EXPECT_THROW(ServiceUtilisateur(marie)->ModifierNom(Consultant, u"Pirate"), Exception);
    EXPECT_EQ(NomDe(Consultant), u"Paul");

    ServiceUtilisateur(anne)->ModifierNom(Consultant, u"Paul B.");
    EXPECT_EQ(NomDe(Consultant), u"Paul B.");
    EXPECT_TRUE(essaitcp::Attendre([&] {
        return marie.Point.Nombre(u"TOrdreModificationUtilisateur") == 1 &&
               anne.Point.Nombre(u"TOrdreModificationUtilisateur") == 1;
    }));
}

} // namespace
