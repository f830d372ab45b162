#include "server/application/PersistanceParametresApplicatif.h"
#include "server/application/RecuperateurConfiguration.h"
#include "server/application/StockageParametresConnexionServeur.h"
#include "server/application/tests/EssaiApplication.h"
#include "transport/Serveur.h"

using namespace essaiapplication;

namespace {

// The four listening settings of a server; the rest does nothing.
class TServeurParametresEssai : public TObjetInterfacable, public virtual IServeur {
public:
    TServeurParametresEssai() : TObjetInterfacable(false) {}
    bool GetDeconnecterClientsMorts() override { return Morts; }
    void SetDeconnecterClientsMorts(bool AValeur) override { Morts = AValeur; }
    bool GetUtiliserUdp() override { return Udp; }
    void SetUtiliserUdp(bool AValeur) override { Udp = AValeur; }
    String GetPortUDP() override { return PortUdp; }
    void SetPortUDP(const String& APort) override { PortUdp = APort; }
    String GetPortTCP() override { return PortTcp; }
    void SetPortTCP(const String& APort) override { PortTcp = APort; }

    bool Morts = false;
    bool Udp = true;
    String PortUdp = u"55200";
    String PortTcp = u"49500";

    bool EstActif() override { return false; }
    bool TcpActif() override { return false; }
    void CompterConnexionsProfil(TypeCompteursConnexionsProfil&) override {}
    void SetNomApplication(const String&) override {}
    TGestionnaireInvocateursMultiples* GetGestionnaireInvocateursMultiples() override { return nullptr; }
    uint32_t GetIdentProfilServeur() override { return 0; }
    void SetIdentProfilServeur(uint32_t) override {}
    bool GetUtiliserTcp() override { return true; }
    void SetUtiliserTcp(bool) override {}
    String GetPortLocalUDP() override { return {}; }
    void SetPortLocalUDP(const String&) override {}
    String GetPortLocalTCP() override { return {}; }
    void SetPortLocalTCP(const String&) override {}
    TXiClientConnecte* GetTableClientConnecte() override { return nullptr; }
    TXiClientPresent* GetTableClientPresent() override { return nullptr; }
    TXiClientAContacter* GetTableClientAContacter() override { return nullptr; }
    void AjouterClientAContacter(const TypeDefClientAContacter&) override {}
    void EffacerBlacklist() override {}
    void Activer() override {}
    void Desactiver(const TContexteDesactivation*, bool) override {}
    void ReinitialiserPorts() override {}
    void DeconnecterClient(int32_t, TypeModeDeconnexionApplicatif) override {}
    void ModifierClientConnecte(int32_t, const TypeClientIP&) override {}
    bool GetClientConnecte(int32_t, TypeClientIP&) override { return false; }
    bool UtilisateurConnecte(uint32_t) override { return false; }
    void GestionGenreBaseDemandee(int32_t, TypeGenreBaseDemandee, const String&) override {}
};

class ParametresConnexion : public DossierEssai {
protected:
    void SetUp() override {
        DossierEssai::SetUp();
        information = EnregistrerInformation(TypeVersion({25, 1, 4}, u"TLX"));
        fichier = Configuration() / "serveur.xcfg";
    }
    ComPtr<IStockageParametresConnexionServeur> Stockage() {
        ComPtr<IPersistanceParametresApplicatif> persistance(
            new TPersistanceParametresApplicatif(Chemin(fichier), new TRecuperateurConfiguration));
        return ComPtr<IStockageParametresConnexionServeur>(new TStockageParametresConnexionServeur(persistance.get()));
    }
    void EcrireSection(const std::string& AContenu) {
        Ecrire(fichier, "<?xml version=\"1.0\" encoding=\"UTF-8\"?><ROOT VERSION=\"25.1.4\">"
                        "<ParametresConnexionServeur VERSION=\"1\">" +
                            AContenu + "</ParametresConnexionServeur></ROOT>");
    }

    ComPtr<IInformationApplication> information;
    fs::path fichier;
};

TEST_F(ParametresConnexion, TheSettingsSurviveARestart) {
    TServeurParametresEssai serveur;
    serveur.Morts = true;
    serveur.Udp = false;
    serveur.PortUdp = u"55300";
    serveur.PortTcp = u"49600";
    Stockage()->Enregistrer(&serveur);
    TServeurParametresEssai relu;
    Stockage()->Charger(&relu);
    EXPECT_TRUE(relu.Morts);
    EXPECT_FALSE(relu.Udp);
    EXPECT_EQ(relu.PortUdp, u"55300");
    EXPECT_EQ(relu.PortTcp, u"49600");
}

TEST_F(ParametresConnexion, FlagsCompareCaseSensitivelyAndEmptyPortsKeepTheServers) {
    struct TCas {
        const char* Section;
        bool Morts, Udp;
        const char16_t* PortUdp;
        const char16_t* PortTcp;
    };
    const TCas cas[] = {
        {"<DeconnexionClientsTcpMorts>True</DeconnexionClientsTcpMorts><ActivationUDP>FALSE</ActivationUDP>", false,
         true, u"55200", u"49500"},
        {"<DeconnexionClientsTcpMorts>true</DeconnexionClientsTcpMorts><ActivationUDP>false</ActivationUDP>", true,
         false, u"55200", u"49500"},
        {"<ActivationUDP>non</ActivationUDP><PortUDP></PortUDP><PortTCP>1234</PortTCP>", false, true, u"55200",
         u"1234"},
        {"", false, true, u"55200", u"49500"},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Section);
        EcrireSection(c.Section);
        TServeurParametresEssai serveur;
        serveur.Udp = !c.Udp; // a flag read from the file replaces the server's
        if (std::string(c.Section).find("ActivationUDP") == std::string::npos) serveur.Udp = c.Udp;
        Stockage()->Charger(&serveur);
        EXPECT_EQ(serveur.Morts, c.Morts);
        EXPECT_EQ(serveur.Udp, c.Udp);
        EXPECT_EQ(serveur.PortUdp, c.PortUdp);
        EXPECT_EQ(serveur.PortTcp, c.PortTcp);
    }
}

TEST_F(ParametresConnexion, SavingReplacesTheWholeSection) {
    EcrireSection("<Autre>x</Autre><PortTCP>1</PortTCP>");
    TServeurParametresEssai serveur;
    Stockage()->Enregistrer(&serveur);
    const std::string contenu = Contenu(fichier);
    EXPECT_EQ(contenu.find("<Autre>"), std::string::npos) << contenu;
    const size_t morts = contenu.find("<DeconnexionClientsTcpMorts>false<");
    const size_t udp = contenu.find("<ActivationUDP>true<");
    const size_t portUdp = contenu.find("<PortUDP>55200<");
    const size_t portTcp = contenu.find("<PortTCP>49500<");
    ASSERT_NE(portTcp, std::string::npos) << contenu;
    EXPECT_LT(morts, udp);
    EXPECT_LT(udp, portUdp);
    EXPECT_LT(portUdp, portTcp);
}

} // namespace
