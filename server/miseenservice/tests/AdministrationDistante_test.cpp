// The window's piloting of a server that serves its base already: every command goes through
// the server's file-information service over a real connection, and the connection lost by
// the server's own restart is made again for the next question.

#include "server/miseenservice/AdministrationDistante.h"

#include "server/core/AdmissionOrdres.h"
#include "server/donnees/OrdresBaseClientTest.h"
#include "server/miseenservice/ServicesInfosFichiersServeur.h"
#include "server/miseenservice/tests/ServeurFichiersEssai.h"
#include "server/taches/CopieBase.h"

#include <fstream>

namespace {

using namespace essai_fichiers_serveur;

class AdministrationDistante : public ServeurFichiersEssai {
protected:
    void SetUp() override {
        ServeurFichiersEssai::SetUp();
        TServiceInvocable::Creer<TServiceInfosFichiersServeur>(&Liste);
    }
    // Logged in with that account at each new connection.
    TAdministrationServeurDistant::TConnexion Connexion(const String& ALogin, const String& AMotDePasse) {
        return [this, ALogin, AMotDePasse]() -> ComPtr<IServiceInfosFichiersServeur> {
            ++Connexions;
            TClientServeurEssai& client = NouveauClient();
            if (client.Connexion == 0 || client.SeConnecter(ALogin, AMotDePasse, DemandeModif) == NonAutorise) return {};
            return ServiceDistant<IServiceInfosFichiersServeur>(client);
        };
    }
    // The server's restart done, the base in service is that file.
    bool EnServiceSous(const String& AFichier) {
        return essaitcp::Attendre([&] {
            return Pilote->EtapesEnAttente() == 0 && BaseEnService() && BaseEnService()->EstChargee() &&
                   BaseEnService()->NomFichier() == AFichier && Serveur->EstActif();
        }, 10);
    }
    int Connexions = 0;
};

TEST_F(AdministrationDistante, TheWindowOpensAndCreatesBasesThroughTheServerThatServesThem) {
    TAdministrationServeurDistant distant(Connexion(u"anne", u"mdp-anne"));
    distant.DemarrerBaseAuLancement();
    EXPECT_TRUE(distant.EnService());
    EXPECT_TRUE(distant.BaseChargee());
    EXPECT_EQ(distant.NomFichierBase(), FichierBase);
    EXPECT_EQ(Connexions, 1) << "one connection while it holds";

    // Opened: the server switches to the file and serves it again; the window reconnects.
    ASSERT_FALSE(EnregistrerUneCopieSous(BaseEnService(), Dossier.Nom("autre.tlx")));
    ASSERT_TRUE(distant.OuvrirBase(Dossier.Nom("autre.tlx"))) << ToUtf8(distant.DernierRefus());
    ASSERT_TRUE(EnServiceSous(Dossier.Nom("autre.tlx")));
    EXPECT_TRUE(essaitcp::Attendre([&] { return distant.NomFichierBase() == Dossier.Nom("autre.tlx"); }, 10));
    EXPECT_GT(Connexions, 1);

    ASSERT_TRUE(distant.CreerBase(Dossier.Nom("nouvelle.tlx"))) << ToUtf8(distant.DernierRefus());
    ASSERT_TRUE(EnServiceSous(Dossier.Nom("nouvelle.tlx")));
    EXPECT_TRUE(essaitcp::Attendre([&] { return distant.NomFichierBase() == Dossier.Nom("nouvelle.tlx"); }, 10));
    EXPECT_TRUE(distant.DernierRefus().empty());
}

TEST_F(AdministrationDistante, RefusalsComeBackWithTheirMessageAndChangeNothing) {
    std::ofstream(Ailleurs.Chemin + "/ailleurs.tlx") << "x";
    TAdministrationServeurDistant anne(Connexion(u"anne", u"mdp-anne"));
    EXPECT_FALSE(anne.OuvrirBase(FromUtf8(Ailleurs.Chemin + "/ailleurs.tlx")));
    EXPECT_EQ(anne.DernierRefus(), SActionRefusee);
    EXPECT_EQ(Pilote->EtapesEnAttente(), 0u);
    EXPECT_EQ(BaseEnService()->NomFichier(), FichierBase);
    EXPECT_TRUE(anne.EnService()) << "a refusal leaves the server reachable";

    // The server keeps its base: it is not written, closed or stopped from here; the window
    // that closes leaves it serving.
    const TypeEcritureBase ecriture = anne.EcrireBaseSous(Dossier.Nom("copie.tlx"));
    EXPECT_FALSE(ecriture.Reussie);
    EXPECT_EQ(ecriture.Message, SPilotageSansEcriture);
    EXPECT_TRUE(anne.ArreterServeur());
    anne.FermerBase();
    EXPECT_EQ(anne.DernierRefus(), SPilotageSansArret);
    EXPECT_TRUE(Serveur->EstActif());
    EXPECT_TRUE(BaseEnService()->EstChargee());

    // An account without the administration level sees no base.
    TAdministrationServeurDistant marie(Connexion(u"marie", u"mdp-marie"));
    EXPECT_FALSE(marie.BaseChargee());
    EXPECT_FALSE(marie.EnService());
    EXPECT_EQ(marie.DernierRefus(), SDroitsInsuffisants);
    EXPECT_FALSE(marie.CreerBase(Dossier.Nom("nouvelle.tlx")));
    EXPECT_EQ(Pilote->EtapesEnAttente(), 0u);

    // No server to reach.
    TAdministrationServeurDistant absent([] { return ComPtr<IServiceInfosFichiersServeur>(); });
    EXPECT_FALSE(absent.EnService());
    EXPECT_EQ(absent.DernierRefus(), SPilotageInjoignable);
}

} // namespace
