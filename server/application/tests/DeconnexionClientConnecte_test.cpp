// The disconnection of a connected client through the server-information service, over logged-in
// connections of the real server core: only the administration asks it, in one of the modes a
// client may be told, and the super user's connection only the super user ends. A refusal ends
// no connection.

#include "foundation/rtl/Format.h"
#include "server/application/ServicesInfosServeur.h"
#include "server/core/AdmissionOrdres.h"
#include "server/core/tests/ServeurEssai.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace {

using namespace essai_serveur;

class DeconnexionClientConnecte : public ServeurEssai {
protected:
    void SetUp() override {
        ServeurEssai::SetUp();
        TServiceInvocable::Creer<TServiceInfosServeur>(&Liste, static_cast<IServeur*>(Serveur.get()));
    }
    void TearDown() override {
        // The service holds the server: it goes first.
        ProxiesServeur.clear();
        Clients.clear();
        Liste.Vider();
        ServeurEssai::TearDown();
    }
    // A client of the account, logged in; a stranger (an empty login) stops after its host record.
    TClientServeurEssai& Client(const String& ALogin) {
        TClientServeurEssai& client = NouveauClient();
        if (ALogin.empty()) return client;
        const String motDePasse = ALogin == u"SPR" ? String(u"secret") : u"mdp-" + ALogin;
        const TypeStatutConnection statut = ALogin == u"paul" ? DemandeConsult : DemandeModif;
        EXPECT_NE(client.SeConnecter(ALogin, motDePasse, statut), NonAutorise) << ToUtf8(ALogin);
        return client;
    }
    // The identifier the server gives the connection of a logged-in client: the one its calls
    // come on.
    int32_t IdentServeur(TClientServeurEssai& AClient) {
        AClient.Service()->Lire();
        return Service->Appels.back().IdentConnexion;
    }
    bool Connecte(int32_t AIdentConnexion) {
        const std::vector<int32_t> connexions = ConnexionsServeur();
        return std::find(connexions.begin(), connexions.end(), AIdentConnexion) != connexions.end();
    }
};

} // namespace

TEST_F(DeconnexionClientConnecte, OnlyTheAdministrationDisconnectsAndTheSuperUserOnlyByItself) {
    using namespace infos_serveur_messages;
    const String inconnu = Format(SModeDeconnexionInconnu, 3);
    struct TCas {
        const char16_t* Demandeur; // empty: a connection that did not log in
        const char16_t* Cible;
        TypeModeDeconnexionApplicatif Mode;
        String Refus;              // empty: disconnected
    };
    const TCas cas[] = {
        {u"", u"marie", MDA_DeconnexionParAdministrateur, RS_ReponseForcee},
        {u"paul", u"marie", MDA_DeconnexionParAdministrateur, SDroitsInsuffisants},
        {u"marie", u"anne", MDA_DeconnexionParAdministrateur, SDroitsInsuffisants},
        {u"marie", u"SPR", MDA_Silencieux, SDroitsInsuffisants},
        {u"anne", u"SPR", MDA_DeconnexionParAdministrateur, SDeconnexionSuperUtilisateur},
        {u"anne", u"marie", TypeModeDeconnexionApplicatif(3), inconnu},
        {u"SPR", u"anne", TypeModeDeconnexionApplicatif(3), inconnu},
        {u"anne", u"marie", MDA_DeconnexionParAdministrateur, {}},
        {u"anne", u"anne", MDA_Silencieux, {}},
        {u"SPR", u"anne", MDA_DeconnexionParAdministrateurAvantRedemarrage, {}},
        {u"SPR", u"SPR", MDA_DeconnexionParAdministrateur, {}},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(ToUtf8(String(c.Demandeur) + u" -> " + c.Cible + u" mode " + IntToStr(int32_t(c.Mode))));
        TClientServeurEssai& cible = Client(c.Cible);
        const int32_t ident = IdentServeur(cible);
        TClientServeurEssai& demandeur = Client(c.Demandeur);
        EXPECT_EQ(MessageDuRefus([&] {
                      DistantServeur<IServiceInfosServeur>(demandeur)->DeconnecterClientConnecte(uint32_t(ident),
                                                                                                 c.Mode);
                  }),
                  c.Refus);
        if (c.Refus.empty()) {
            EXPECT_TRUE(essaitcp::Attendre([&] { return !Connecte(ident); }));
        } else {
            essaitcp::Traiter(10);
            ASSERT_TRUE(Connecte(ident));
            EXPECT_EQ(MessageDuRefus([&] { cible.Service()->Lire(); }), String()) << "still served";
        }
    }
}
