// The SMTP parameters in the settings store: defaults, values of older versions, a key that
// cannot be read whole, completeness, the exact values written, and the proxy record.

#include "foundation/crypto/Chiffrement.h"
#include "foundation/crypto/Hexa.h"
#include "messaging/ParametresSmtp.h"
#include "messaging/tests/ReglagesEssai.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace essai_reglages;

namespace {

class ParametresSmtp : public ::testing::Test {
protected:
    void Ecrire(const std::string& AValeurs, const char* ACle = "Parametres SMTP") {
        std::filesystem::create_directories(Registre.Dossier);
        std::ofstream(Registre.Dossier / "HKEY_CURRENT_USER.xml")
            << "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Registre><Cle Nom=\"Software\"><Cle Nom=\"Veltrane\">"
            << "<Cle Nom=\"" << ACle << "\">" << AValeurs << "</Cle></Cle></Cle></Registre>";
    }
    static std::string Valeur(const char* ANom, const char* AType, const std::string& ATexte) {
        return std::string("<Valeur Nom=\"") + ANom + "\" Type=\"" + AType + "\">" + ATexte + "</Valeur>";
    }
    std::string Fichier() const {
        std::ifstream f(Registre.Dossier / "HKEY_CURRENT_USER.xml");
        return {std::istreambuf_iterator<char>(f), {}};
    }
    TypeParametresSmtp Charges() {
        TypeParametresSmtp p;
        ChargerParametresSmtp(p);
        return p;
    }
    // A key of the current values, the older ones added.
    static std::string Minimales(const std::string& AAutres = {}) {
        return Valeur("NomServeur", "REG_SZ", "smtp.example") + Valeur("PortIpServeur", "REG_DWORD", "587") +
               Valeur("NomExpediteur", "REG_SZ", "Vie scolaire") +
               Valeur("AdresseExpediteur", "REG_SZ", "vs@example.org") +
               Valeur("AvecAuthentification", "REG_DWORD", "1") + AAutres;
    }

    TRegistreEssai Registre;
    TReglagesEssai Reglages;
};

TEST_F(ParametresSmtp, WithoutStoredParametersTheDefaultsAreIncomplete) {
    const TypeParametresSmtp p = Charges();
    EXPECT_FALSE(p.Confirmes);
    EXPECT_EQ(p.PortIpServeur, 25);
    EXPECT_EQ(p.TimeOut, 10000u);
    EXPECT_TRUE(p.TousEnCopieCachee);
    EXPECT_FALSE(p.AuthentificationSansTLS);
    EXPECT_EQ(EnClair(p.Identifiant), u"");
    EXPECT_EQ(EnClair(p.MotDePasse), u"");
    EXPECT_TRUE(p.SontIncomplets());
}

TEST_F(ParametresSmtp, SavedParametersReadBackConfirmedAsTheyWereWritten) {
    TypeParametresSmtp p = ParametresSmtpParDefaut();
    p.NomServeur = u"smtp.example";
    p.PortIpServeur = 465;
    p.NomExpediteur = u"Vie scolaire";
    p.AdresseExpediteur = u"vs@example.org";
    p.ConserverUneCopie = true;
    p.AdresseDesCopies = u"archives@example.org";
    p.TousEnCopieCachee = false;
    p.AvecAuthentification = true;
    p.Identifiant.DeChaine(u"marie");
    p.MotDePasse.DeChaine(u"secret");
    p.TLSImplicite = true;
    p.TimeOut = 0;
    EnregistrerParametresSmtp(p);
    auto hexa = [](const TBytes& o) { return ToUtf8(OctetsEnHexa(o.data(), o.size())); };
    EXPECT_EQ(Fichier(),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<Registre><Cle Nom=\"Software\"><Cle Nom=\"Veltrane\">"
              "<Cle Nom=\"Parametres SMTP\">" +
                  Valeur("NomServeur", "REG_SZ", "smtp.example") + Valeur("PortIpServeur", "REG_DWORD", "465") +
                  Valeur("NomExpediteur", "REG_SZ", "Vie scolaire") +
                  Valeur("AdresseExpediteur", "REG_SZ", "vs@example.org") + "<Valeur Nom=\"AdresseReponse\" Type=\"REG_SZ\"/>" +
                  Valeur("ConserverUneCopie", "REG_DWORD", "1") +
                  Valeur("AdresseDesCopies", "REG_SZ", "archives@example.org") +
                  Valeur("TousEnCopieCachee", "REG_DWORD", "0") + Valeur("AvecAuthentification", "REG_DWORD", "1") +
                  Valeur("IdentifiantChiffre", "REG_BINARY", hexa(p.Identifiant.FValeurChiffree)) +
                  Valeur("MotDePasseChiffre", "REG_BINARY", hexa(p.MotDePasse.FValeurChiffree)) +
                  Valeur("TLSImplicite", "REG_DWORD", "1") + Valeur("IgnorerStartTls", "REG_DWORD", "0") +
                  Valeur("TimeOut", "REG_DWORD", "0") + Valeur("AuthentificationSansTLS", "REG_DWORD", "0") +
                  "</Cle></Cle></Cle></Registre>\r\n");
    const TypeParametresSmtp lu = Charges();
    EXPECT_TRUE(lu.Confirmes);
    EXPECT_FALSE(lu.SontIncomplets());
    EXPECT_EQ(lu.NomServeur, u"smtp.example");
    EXPECT_EQ(lu.PortIpServeur, 465);
    EXPECT_TRUE(lu.ConserverUneCopie);
    EXPECT_EQ(lu.AdresseDesCopies, u"archives@example.org");
    EXPECT_FALSE(lu.TousEnCopieCachee);
    EXPECT_EQ(EnClair(lu.Identifiant), u"marie");
    EXPECT_EQ(EnClair(lu.MotDePasse), u"secret");
    EXPECT_EQ(lu.Identifiant.FModeComparaison, 0u);
    EXPECT_TRUE(lu.TLSImplicite);
    EXPECT_EQ(lu.TimeOut, 0u);
    // Authentication with an empty password is incomplete, even confirmed.
    TypeParametresSmtp sansMotDePasse = lu;
    sansMotDePasse.MotDePasse.DeChaine(u"  ");
    EXPECT_TRUE(sansMotDePasse.SontIncomplets());
}

TEST_F(ParametresSmtp, OlderFormsAreReadUnconfirmedAndReplacedAtTheNextSave) {
    // The older password cipher's key is a setting; the password's UTF-16 bytes under it.
    const uint8_t cle[] = {0x0A, 0x1B, 0x2C, 0x3D};
    Reglages.Definir(SSectionReglagesMessagerie, u"CleMotDePasseAncien", u"0a1b2c3d");
    const String ancien = u"ancien mdp";
    TBytes octets;
    for (const char16_t c : ancien) {
        octets.push_back(uint8_t(c));
        octets.push_back(uint8_t(c >> 8));
    }
    ChiffrerTampon(octets.data(), octets.data(), octets.size(), cle, sizeof cle);
    Ecrire(Minimales(Valeur("Identifiant", "REG_SZ", "Marie") +
                     Valeur("MotDePasseCrypte", "REG_BINARY", ToUtf8(OctetsEnHexa(octets.data(), octets.size()))) +
                     Valeur("IgnorerStartTls", "REG_DWORD", "1")));
    TypeParametresSmtp p = Charges();
    EXPECT_FALSE(p.Confirmes);
    EXPECT_TRUE(p.SontIncomplets());
    EXPECT_EQ(EnClair(p.Identifiant), u"Marie");
    EXPECT_EQ(p.Identifiant.FModeComparaison, 0u);
    EXPECT_EQ(EnClair(p.MotDePasse), ancien);
    // Stored before the choice existed, with STARTTLS never used: authentication as before.
    EXPECT_TRUE(p.AuthentificationSansTLS);
    EXPECT_EQ(p.TimeOut, 10000u);

    EnregistrerParametresSmtp(p);
    const std::string fichier = Fichier();
    EXPECT_NE(fichier.find("<Valeur Nom=\"IdentifiantChiffre\" Type=\"REG_BINARY\">"), std::string::npos);
    EXPECT_NE(fichier.find("<Valeur Nom=\"MotDePasseChiffre\" Type=\"REG_BINARY\">"), std::string::npos);
    EXPECT_EQ(fichier.find("\"Identifiant\""), std::string::npos);
    EXPECT_EQ(fichier.find("MotDePasseCrypte"), std::string::npos);
    EXPECT_EQ(fichier.find("Marie"), std::string::npos);
    const TypeParametresSmtp relu = Charges();
    EXPECT_TRUE(relu.Confirmes);
    EXPECT_EQ(EnClair(relu.MotDePasse), ancien);
    EXPECT_TRUE(relu.AuthentificationSansTLS);

    // Without the key (or with one that is no key) the older password reads as empty.
    for (const char16_t* cleTexte : {u"", u"0a1", u"zz"}) {
        Reglages.Definir(SSectionReglagesMessagerie, u"CleMotDePasseAncien", cleTexte);
        Ecrire(Minimales(Valeur("MotDePasseCrypte", "REG_BINARY", ToUtf8(OctetsEnHexa(octets.data(), octets.size())))));
        EXPECT_EQ(EnClair(Charges().MotDePasse), u"") << ToUtf8(cleTexte);
        EXPECT_FALSE(Charges().AuthentificationSansTLS);
    }
}

TEST_F(ParametresSmtp, AKeyThatCannotBeReadWholeGivesTheDefaults) {
    struct Cas {
        const char* nom;
        std::string valeurs;
    } cas[] = {
        {"no port", Valeur("NomServeur", "REG_SZ", "smtp.example") + Valeur("AvecAuthentification", "REG_DWORD", "0")},
        {"no authentication choice", Valeur("PortIpServeur", "REG_DWORD", "25")},
        {"a port that is no number", Valeur("PortIpServeur", "REG_DWORD", "vingt-cinq") +
                                         Valeur("AvecAuthentification", "REG_DWORD", "0")},
        {"a time-out of another kind", Minimales(Valeur("TimeOut", "REG_SZ", "10"))},
        {"enciphered bytes that are no hexadecimal", Minimales(Valeur("IdentifiantChiffre", "REG_BINARY", "XYZ"))},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.nom);
        Ecrire(k.valeurs);
        const TypeParametresSmtp p = Charges();
        EXPECT_FALSE(p.Confirmes);
        EXPECT_EQ(p.NomServeur, u"");
        EXPECT_EQ(p.PortIpServeur, 25);
    }
}

TEST_F(ParametresSmtp, TheProxyRecordOfEitherKey) {
    TypeParametresProxy p;
    ChargerParametresProxy(p);
    EXPECT_FALSE(p.UtiliserProxy);
    EXPECT_EQ(p.PortIpProxy, 8080);
    Ecrire(Valeur("UtiliserProxy", "REG_DWORD", "1") + Valeur("ServeurProxy", "REG_SZ", "proxy.example") +
               Valeur("PortProxy", "REG_SZ", "3128"),
           "Internet");
    ChargerParametresProxy(p);
    EXPECT_TRUE(p.UtiliserProxy);
    EXPECT_EQ(p.NomProxy, u"proxy.example");
    EXPECT_EQ(p.PortIpProxy, 3128);
    Ecrire(Valeur("UtiliserProxy", "REG_DWORD", "1") + Valeur("NomProxy", "REG_SZ", "p2.example") +
           Valeur("PortIpProxy", "REG_DWORD", "8888"));
    ChargerParametresProxy(p);
    EXPECT_EQ(p.NomProxy, u"p2.example");
    EXPECT_EQ(p.PortIpProxy, 8888);
    Ecrire(Valeur("UtiliserProxy", "REG_DWORD", "1") + Valeur("NomProxy", "REG_SZ", "p2.example"));
    ChargerParametresProxy(p);
    EXPECT_FALSE(p.UtiliserProxy);
    EXPECT_EQ(p.NomProxy, u"");
}

} // namespace
