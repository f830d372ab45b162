#include "foundation/objects/tests/JournauxEssai.h"
#include "server/application/PersistanceParametresApplicatif.h"
#include "server/application/RecuperateurConfiguration.h"
#include "server/application/StockageParametresConnexionServeur.h"
#include "server/application/tests/EssaiApplication.h"
#include "server/application/tests/ServeurEssai.h"

#include <netdb.h>

using namespace essaiapplication;

namespace {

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
    TServeurEssai serveur;
    serveur.Morts = true;
    serveur.Udp = false;
    serveur.PortUdp = u"55300";
    serveur.PortTcp = u"49600";
    Stockage()->Enregistrer(&serveur);
    TServeurEssai relu;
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
        TServeurEssai serveur;
        serveur.Udp = !c.Udp; // a flag read from the file replaces the server's
        if (std::string(c.Section).find("ActivationUDP") == std::string::npos) serveur.Udp = c.Udp;
        Stockage()->Charger(&serveur);
        EXPECT_EQ(serveur.Morts, c.Morts);
        EXPECT_EQ(serveur.Udp, c.Udp);
        EXPECT_EQ(serveur.PortUdp, c.PortUdp);
        EXPECT_EQ(serveur.PortTcp, c.PortTcp);
    }
}

// A port nobody's clients could know (0: the system's choice) or no server could listen on is read
// as the default port, and the journal says so; a service's name the system knows is a port, as
// the window accepts it, and blanks around a number do not count.
TEST_F(ParametresConnexion, APortNoServerCouldListenOnIsReadAsTheDefaultPortJournalled) {
    struct TCas {
        const char* Texte;
        const char16_t* Lu; // null: the default, journalled
    };
    const TCas cas[] = {
        {"0", nullptr},           {"65536", nullptr},    {"-1", nullptr},
        {"99999999999", nullptr}, {"quarante", nullptr}, {"49600", u"49600"},
        {" 49600\r\n", u"49600"}, {"1", u"1"},           {"65535", u"65535"},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Texte);
        TJournauxEnregistresEssai journaux;
        EcrireSection(std::string("<PortUDP>") + c.Texte + "</PortUDP><PortTCP>" + c.Texte + "</PortTCP>");
        TServeurEssai serveur;
        Stockage()->Charger(&serveur);
        EXPECT_EQ(serveur.PortUdp, c.Lu ? c.Lu : u"55200");
        EXPECT_EQ(serveur.PortTcp, c.Lu ? c.Lu : u"49500");
        if (c.Lu) {
            EXPECT_TRUE(journaux.Lignes.empty());
            continue;
        }
        const String texte = FromUtf8(c.Texte);
        EXPECT_EQ(journaux.Lignes,
                  (std::vector<String>{
                      u"Application|Avertissement|Port du serveur refusé|PortUDP \"" + texte +
                          u"\" des paramètres n'est pas un numéro de port valide : le port 55200 par "
                          u"défaut est utilisé",
                      u"Application|Avertissement|Port du serveur refusé|PortTCP \"" + texte +
                          u"\" des paramètres n'est pas un numéro de port valide : le port 49500 par "
                          u"défaut est utilisé"}));
    }
    if (getservbyname("http", "tcp")) {
        TJournauxEnregistresEssai journaux;
        EcrireSection("<PortTCP>http</PortTCP>");
        TServeurEssai serveur;
        Stockage()->Charger(&serveur);
        EXPECT_EQ(serveur.PortTcp, u"http");
        EXPECT_TRUE(journaux.Lignes.empty());
    }
}

TEST_F(ParametresConnexion, TheLimitsOfConnectionsSurviveARestartAndBadValuesKeepTheServers) {
    TServeurEssai serveur;
    serveur.Limites.DelaiTrameNonAuthentifiee = 7;
    serveur.Limites.NbMaxConnexionsNonAuthentifiees = 0;
    serveur.Limites.BudgetReceptionServeur = uint64_t(5) << 32;
    serveur.Limites.NbMaxDatagrammesUdpParSource = 3;
    Stockage()->Enregistrer(&serveur);
    TServeurEssai relu;
    Stockage()->Charger(&relu);
    EXPECT_EQ(relu.Limites, serveur.Limites);
    EXPECT_NE(Contenu(fichier).find("<BudgetReceptionServeur>21474836480<"), std::string::npos);

    EcrireSection("<DelaiLogin>-1</DelaiLogin><DelaiTrameNonAuthentifiee>douze</DelaiTrameNonAuthentifiee>"
                  "<NbMaxConnexionsNonAuthentifiees>4294967296</NbMaxConnexionsNonAuthentifiees>"
                  "<TailleMaxEmissionAvantLogin>1000</TailleMaxEmissionAvantLogin>");
    TServeurEssai lu;
    Stockage()->Charger(&lu);
    TypeLimitesConnexions attendu;
    attendu.TailleMaxEmissionAvantLogin = 1000;
    EXPECT_EQ(lu.Limites, attendu);
}

TEST_F(ParametresConnexion, SavingReplacesTheWholeSection) {
    EcrireSection("<Autre>x</Autre><PortTCP>1</PortTCP>");
    TServeurEssai serveur;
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

// The first run's file has no such section: reading it writes the section with the server's
// values, beside the other sections, so that the ports to change are in the file; a file that
// has the section is left as it was.
TEST_F(ParametresConnexion, AFileWithoutTheSectionIsGivenItWithTheServersValuesWhenRead) {
    const std::string sansSection = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><ROOT VERSION=\"25.1.4\">"
                                    "<ParametresBaseDemarrage VERSION=\"1\"><NomBase>B.tlx</NomBase>"
                                    "</ParametresBaseDemarrage></ROOT>";
    Ecrire(fichier, sansSection);
    TServeurEssai serveur;
    Stockage()->Charger(&serveur);
    const std::string contenu = Contenu(fichier);
    EXPECT_NE(contenu.find("<NomBase>B.tlx</NomBase>"), std::string::npos) << contenu;
    EXPECT_NE(contenu.find("<ParametresConnexionServeur VERSION=\"1\">"), std::string::npos) << contenu;
    EXPECT_NE(contenu.find("<PortUDP>55200</PortUDP>"), std::string::npos) << contenu;
    EXPECT_NE(contenu.find("<PortTCP>49500</PortTCP>"), std::string::npos) << contenu;
    EXPECT_NE(contenu.find("<DelaiLogin>120</DelaiLogin>"), std::string::npos) << contenu;

    // The port changed there is the one the next start reads.
    const size_t port = contenu.find("49500");
    Ecrire(fichier, contenu.substr(0, port) + "49501" + contenu.substr(port + 5));
    const std::string change = Contenu(fichier);
    TServeurEssai relu;
    Stockage()->Charger(&relu);
    EXPECT_EQ(relu.PortTcp, u"49501");
    EXPECT_EQ(Contenu(fichier), change) << "a file with the section is not written";
}

} // namespace
