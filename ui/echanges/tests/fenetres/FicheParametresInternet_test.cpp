// The internet parameters dialog offscreen: what is typed comes back as SMTP parameters, the
// profiles the server keeps fill the server part, and "Tester" runs a real session against
// aiosmtpd on the loopback (STARTTLS with a certificate no authority vouches for, let through
// by its setting): success, failure on a wrong port, and a log file of the user's own that holds
// neither the account nor the password, in clear or in base64.

#include "ui/echanges/FicheParametresInternet.h"

#include "declarations/messaging/ServiceProfilsMessagerie.h"
#include "foundation/objects/DictionnaireExtensions.h"
#include "foundation/objects/GestionMessageSimple.h"
#include "messaging/ParametresSmtp.h"
#include "messaging/tests/CertificatsEssai.h"
#include "messaging/tests/PythonEssai.h"
#include "messaging/tests/ReglagesEssai.h"
#include "ui/controls/VqCustomCheckBox.h"
#include "ui/controls/VqRadioButton.h"
#include "ui/controls/VqbsSkinButton.h"
#include "ui/controls/VqbsSkinControles.h"
#include "ui/controls/VqbsSkinEdits.h"

#include <QApplication>
#include <QByteArray>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

struct TMessageNote {
    String Texte;
    TypeGenreMessageSimple Genre;
};
std::vector<TMessageNote> g_messages;

int32_t NoterMessage(const String& AMessage, const String&, TypeGenreMessageSimple AGenre) {
    g_messages.push_back({AMessage, AGenre});
    return 1;
}

constexpr const char* cMotDePasse = "Secret de messagerie 42!";

std::string Base64(const std::string& ATexte) { return QByteArray::fromStdString(ATexte).toBase64().toStdString(); }

// A profiles service in memory, as the server's answers it.
class TServiceProfilsEssai : public TObjetInterfacable, public virtual IServiceProfilsMessagerie {
    using inherited = TObjetInterfacable;
    TLX_INTERFACES(IServiceProfilsMessagerie)
public:
    TServiceProfilsEssai() : TObjetInterfacable(false) {}
    TArrayProfilMessagerie RecupererListe() override { return Profils; }
    void AjouterProfil(const TypeProfilMessagerie&) override {}
    void ModifierProfil(const String&, const TypeProfilMessagerie&) override {}
    void SupprimerProfil(const String&) override {}
    TArrayProfilMessagerie Profils;
};

class FicheParametresInternet : public ::testing::Test {
protected:
    void SetUp() override {
        g_messages.clear();
        Pile = ComPtr<TPileGestionMessageSimple>(new TPileGestionMessageSimple(Notes.get()));
        TSingletonDictionnaireExtensions::AjouterExtension(IPileGestionMessageSimple::IID, Pile.get());
        Dossier = fs::temp_directory_path() / ("tlx-parametres-internet-" + std::to_string(getpid()));
        fs::remove_all(Dossier);
        fs::create_directories(Dossier);
        const char* ancien = std::getenv("XDG_DATA_HOME");
        if (ancien) AncienXdg = ancien;
        AvecAncienXdg = ancien != nullptr;
        setenv("XDG_DATA_HOME", (Dossier / "donnees").c_str(), 1);
        TFicheParametresInternet::OuvrirFichierTrace = [this](const String& AChemin) { Ouverts.push_back(AChemin); };
    }
    void TearDown() override {
        Serveur.reset();
        TFicheParametresInternet::OuvrirFichierTrace = nullptr;
        if (AvecAncienXdg) setenv("XDG_DATA_HOME", AncienXdg.c_str(), 1);
        else unsetenv("XDG_DATA_HOME");
        TSingletonDictionnaireExtensions::SupprimerExtension(IPileGestionMessageSimple::IID);
        fs::remove_all(Dossier);
    }
    bool Demarrer(std::vector<std::string> AArguments) {
        AArguments.insert(AArguments.begin(), {TLX_DONNEES_MESSAGERIE "/tests/data/serveur_smtp.py", "--journal",
                                               (Dossier / "journal").string(), "--dossier", Dossier.string()});
        Serveur = std::make_unique<essai_python::TProcessusPython>(AArguments);
        const std::string ligne = Serveur->Ligne();
        if (!ligne.starts_with("PORT ")) return false;
        Port = uint16_t(std::stoi(ligne.substr(5)));
        return true;
    }
    // The dialog filled as a user types it.
    void Saisir(TFicheParametresInternet& AFiche, uint16_t APort, bool AAuthentification) {
        QTest::keyClicks(AFiche.EditName, QStringLiteral("Vie scolaire"));
        QTest::keyClicks(AFiche.EditEmail, QStringLiteral("vs@example.org"));
        TFrameParametresMessagerie* f = AFiche.Frame();
        f->EditSmtp->clear();
        QTest::keyClicks(f->EditSmtp, QStringLiteral(" 127.0.0.1 "));
        f->EditPortSmtp->setText(QString::number(APort));
        if (AAuthentification) {
            f->CheckBoxRequiertAuthentification->SetChecked(true);
            QTest::keyClicks(f->EditNomCompteSMTP, QStringLiteral("marie"));
            QTest::keyClicks(f->EditMotDePasseSMTP, QString::fromUtf8(cMotDePasse));
        }
    }

    ComPtr<IGestionMessageSimple> Notes{new TGestionMessageSimpleCallback(NoterMessage, false, nullptr)};
    ComPtr<TPileGestionMessageSimple> Pile;
    fs::path Dossier;
    std::string AncienXdg;
    bool AvecAncienXdg = false;
    std::unique_ptr<essai_python::TProcessusPython> Serveur;
    uint16_t Port = 0;
    std::vector<String> Ouverts;
};

TEST_F(FicheParametresInternet, WhatIsTypedComesBackAndTheChecksStopValidation) {
    TypeParametresSmtp depart = ParametresSmtpParDefaut();
    depart.TimeOut = 25000;
    depart.AdresseReponse = u"reponse@example.org";
    depart.AuthentificationSansTLS = true;
    TFicheParametresInternet fiche;
    fiche.AfficherParametres(depart);
    fiche.show();
    QApplication::setActiveWindow(&fiche);
    TFrameParametresMessagerie* f = fiche.Frame();
    EXPECT_EQ(f->RegletteTimeout->value(), 25);
    EXPECT_EQ(f->LabelValeurTimeout->text(), QStringLiteral("25 secondes"));
    EXPECT_TRUE(f->rbTLSExplicite->Checked());
    EXPECT_FALSE(f->PanelAuthentificationSMTP->isEnabled());

    // Each missing field stops the validation with its message, in order.
    QTest::mouseClick(fiche.BtnValider, Qt::LeftButton);
    QTest::keyClicks(fiche.EditName, QStringLiteral("Vie scolaire "));
    QTest::mouseClick(fiche.BtnValider, Qt::LeftButton);
    QTest::keyClicks(fiche.EditEmail, QStringLiteral("vs@example.org"));
    fiche.CBConserverUneCopie->SetChecked(true);
    QTest::mouseClick(fiche.BtnValider, Qt::LeftButton);
    QTest::keyClicks(fiche.EditAdresseDesCopies, QStringLiteral("copies@example.org"));
    f->EditPortSmtp->clear();
    QTest::mouseClick(fiche.BtnValider, Qt::LeftButton);
    EXPECT_EQ(f->EditPortSmtp->text(), QStringLiteral("25")) << "an empty port takes the default";
    QTest::keyClicks(f->EditSmtp, QStringLiteral(" smtp.example.org "));
    f->CheckBoxRequiertAuthentification->SetChecked(true);
    EXPECT_TRUE(f->PanelAuthentificationSMTP->isEnabled());
    QTest::mouseClick(fiche.BtnValider, Qt::LeftButton);
    const std::vector<String> attendus = {
        u"Vous devez spécifier le nom de l'expéditeur.",
        u"Vous devez spécifier l'adresse électronique de l'expéditeur.",
        u"Vous devez spécifier l'adresse électronique de destination des copies.",
        u"Vous devez spécifier le nom ou l'adresse IP du serveur de messagerie.",
        u"Vous devez spécifier un identifiant pour la connexion au serveur de messagerie."};
    ASSERT_EQ(g_messages.size(), attendus.size());
    for (size_t i = 0; i < attendus.size(); ++i) EXPECT_EQ(g_messages[i].Texte, attendus[i]);
    EXPECT_EQ(fiche.ModalResult(), cResultatAucun);
    // Authentication that may go out in clear is said so.
    EXPECT_FALSE(fiche.LabelAvertissementTLS->isHidden());

    QTest::keyClicks(f->EditNomCompteSMTP, QStringLiteral("marie"));
    QTest::keyClicks(f->EditMotDePasseSMTP, QString::fromUtf8(cMotDePasse));
    f->rbTLSImplicite->SetChecked(true);
    EXPECT_TRUE(fiche.LabelAvertissementTLS->isHidden()) << "TLS from the first byte protects AUTH";
    f->EditPortSmtp->setText(QStringLiteral("465"));
    f->RegletteTimeout->setValue(40);
    QTest::mouseClick(fiche.BtnValider, Qt::LeftButton);
    EXPECT_EQ(fiche.ModalResult(), cResultatOK);
    TypeParametresSmtp lu;
    fiche.LireParametres(lu);
    EXPECT_TRUE(lu.Confirmes);
    EXPECT_EQ(lu.NomExpediteur, u"Vie scolaire ") << "sender fields are kept as typed";
    EXPECT_EQ(lu.AdresseReponse, u"reponse@example.org");
    EXPECT_TRUE(lu.ConserverUneCopie);
    EXPECT_EQ(lu.AdresseDesCopies, u"copies@example.org");
    EXPECT_EQ(lu.NomServeur, u"smtp.example.org");
    EXPECT_EQ(lu.PortIpServeur, 465);
    EXPECT_EQ(lu.TimeOut, 40000u);
    EXPECT_TRUE(lu.AvecAuthentification && lu.TLSImplicite && !lu.IgnorerStartTls);
    EXPECT_EQ(EnClair(lu.Identifiant), u"marie");
    EXPECT_EQ(lu.Identifiant.FModeComparaison, 0u);
    EXPECT_EQ(ToUtf8(EnClair(lu.MotDePasse)), cMotDePasse);
    EXPECT_TRUE(lu.AuthentificationSansTLS) << "a setting the dialog does not edit is kept";

    // A port that is no number is refused before the dialog closes.
    TFicheParametresInternet autre;
    autre.AfficherParametres(lu);
    autre.Frame()->EditPortSmtp->setText(QStringLiteral("25a"));
    g_messages.clear();
    autre.BtnValiderClick();
    EXPECT_EQ(autre.ModalResult(), cResultatAucun);
    EXPECT_EQ(g_messages.size(), 1u);
}

TEST_F(FicheParametresInternet, AProfileFillsTheServerPartAndTheButtonShowsOnlyWithProfiles) {
    TFicheParametresInternet fiche;
    TypeParametresSmtp depart = ParametresSmtpParDefaut();
    depart.NomExpediteur = u"Vie scolaire";
    fiche.AfficherParametres(depart);
    fiche.show();
    QApplication::setActiveWindow(&fiche);
    const int hautSansProfil = fiche.Frame()->geometry().top();
    EXPECT_TRUE(fiche.BtnRecuperationProfils->isHidden());

    TServiceProfilsEssai service;
    TypeProfilMessagerie p;
    p.Identifiant = u"{A}";
    p.Nom = u"Académie";
    p.Parametres = ParametresSmtpParDefaut();
    p.Parametres.NomServeur = u"smtp.ac.example";
    p.Parametres.PortIpServeur = 587;
    p.Parametres.TimeOut = 30000;
    service.Profils = {p};
    fiche.DefinirServiceProfils(&service);
    EXPECT_FALSE(fiche.BtnRecuperationProfils->isHidden());
    EXPECT_EQ(fiche.Frame()->geometry().top(), hautSansProfil + fiche.BtnRecuperationProfils->height() + 4);
    fiche.SurChoixProfil(0);
    TypeParametresSmtp lu;
    fiche.LireParametres(lu);
    EXPECT_EQ(lu.NomServeur, u"smtp.ac.example");
    EXPECT_EQ(lu.PortIpServeur, 587);
    EXPECT_EQ(lu.TimeOut, 30000u);
    EXPECT_EQ(lu.NomExpediteur, u"Vie scolaire") << "the sender stays";
}

TEST_F(FicheParametresInternet, TesterReachesAiosmtpdOverStartTlsAndFailsOnAWrongPort) {
    TLX_PYTHON_REQUIS("aiosmtpd");
    essai_reglages::TReglagesEssai reglages;
    // A certificate no authority vouches for, accepted because the setting says so.
    reglages.Definir(u"Messagerie", u"AccepterCertificatNonVerifie", u"true");
    ASSERT_TRUE(Demarrer({"--mode", "starttls", "--certificat",
                          essai_certificats::Certificats().Fichier("auto-signe.pem").string(), "--ident", "ESMTP Essai",
                          "--identifiant", "marie",
                          "--mot-de-passe", cMotDePasse}));
    TFicheParametresInternet fiche;
    fiche.AfficherParametres(ParametresSmtpParDefaut());
    fiche.show();
    QApplication::setActiveWindow(&fiche);
    Saisir(fiche, Port, true);
    // Ctrl and Alt held: the session goes to the log file.
    QTest::mouseClick(fiche.BtnTesterSmtp, Qt::LeftButton, Qt::ControlModifier | Qt::AltModifier);
    ASSERT_EQ(g_messages.size(), 1u);
    EXPECT_EQ(g_messages[0].Texte, u"La connexion avec le serveur de messagerie a pu être établie à partir de ce poste.");
    EXPECT_EQ(g_messages[0].Genre, GMS_Information);

    const String chemin = TFicheParametresInternet::CheminFichierTestSmtp();
    ASSERT_EQ(Ouverts, std::vector<String>{chemin});
    EXPECT_TRUE(chemin.starts_with(FromUtf8((Dossier / "donnees").string())));
    struct stat etat {};
    ASSERT_EQ(stat(ToUtf8(chemin).c_str(), &etat), 0);
    EXPECT_EQ(etat.st_mode & 0777, 0600u);
    std::ifstream f(ToUtf8(chemin), std::ios::binary);
    const std::string trace{std::istreambuf_iterator<char>(f), {}};
    EXPECT_NE(trace.find(">> STARTTLS"), std::string::npos) << trace;
    EXPECT_NE(trace.find(">> AUTH LOGIN"), std::string::npos) << trace;
    for (const std::string& secret : {std::string(cMotDePasse), Base64(cMotDePasse), Base64("marie")})
        EXPECT_EQ(trace.find(secret), std::string::npos) << secret;
    std::ifstream journal(Dossier / "journal");
    const std::string commandes{std::istreambuf_iterator<char>(journal), {}};
    EXPECT_NE(commandes.find("AUTH marie ok"), std::string::npos) << commandes;
    EXPECT_NE(commandes.find("MAIL vs@example.org TLS"), std::string::npos) << commandes;

    // Without the modifiers: no log; a port nobody listens on fails with the client's reason.
    g_messages.clear();
    Ouverts.clear();
    Serveur.reset();
    fiche.Frame()->EditPortSmtp->setText(QString::number(Port));
    QTest::mouseClick(fiche.BtnTesterSmtp, Qt::LeftButton);
    ASSERT_EQ(g_messages.size(), 1u);
    EXPECT_EQ(g_messages[0].Genre, GMS_Erreur);
    EXPECT_TRUE(g_messages[0].Texte.starts_with(u"La connexion avec le serveur de messagerie a échoué"))
        << ToUtf8(g_messages[0].Texte);
    EXPECT_NE(g_messages[0].Texte.find(u"127.0.0.1"), String::npos) << ToUtf8(g_messages[0].Texte);
    EXPECT_TRUE(Ouverts.empty());
}

// A gateway that cannot be reached: the failure names a proxy an older version kept and the
// environment does not declare, and only then.
TEST_F(FicheParametresInternet, TheSmsTestFailureNamesTheOlderProxyTheEnvironmentLacks) {
    essai_reglages::TReglagesEssai reglages;
    essai_reglages::TRegistreEssai registre;
    reglages.Definir(u"SMS", u"NomServeur", u"127.0.0.1");
    reglages.Definir(u"SMS", u"Port", u"1");
    std::vector<std::pair<const char*, std::string>> anciens;
    for (const char* nom : {"http_proxy", "https_proxy", "HTTP_PROXY", "HTTPS_PROXY"}) {
        if (const char* v = std::getenv(nom)) anciens.emplace_back(nom, v);
        unsetenv(nom);
    }
    auto tester = [&] {
        g_messages.clear();
        TFicheParametresInternet fiche;
        QTest::mouseClick(fiche.BtnTesterSMS, Qt::LeftButton);
        EXPECT_EQ(g_messages.size(), 1u);
        return g_messages.empty() ? String() : g_messages[0].Texte;
    };
    const String ancienProxy = u"Dans une version précédente vous aviez déclaré le proxy : proxy.example sur le port 3128";

    String texte = tester();
    EXPECT_TRUE(texte.starts_with(u"L'envoi de SMS est impossible\r\n\r\n- Si vous utilisez un proxy")) << ToUtf8(texte);
    EXPECT_EQ(texte.find(u"version précédente"), String::npos) << ToUtf8(texte);

    std::filesystem::create_directories(registre.Dossier);
    std::ofstream(registre.Dossier / "HKEY_CURRENT_USER.xml")
        << "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Registre><Cle Nom=\"Software\"><Cle Nom=\"Veltrane\">"
        << "<Cle Nom=\"Internet\"><Valeur Nom=\"UtiliserProxy\" Type=\"REG_DWORD\">1</Valeur>"
        << "<Valeur Nom=\"ServeurProxy\" Type=\"REG_SZ\">proxy.example</Valeur>"
        << "<Valeur Nom=\"PortProxy\" Type=\"REG_SZ\">3128</Valeur></Cle></Cle></Cle></Registre>";
    texte = tester();
    EXPECT_NE(texte.find(ancienProxy), String::npos) << ToUtf8(texte);
    EXPECT_NE(texte.find(u"- Vérifiez que votre anti-virus"), String::npos) << ToUtf8(texte);

    setenv("https_proxy", "http://proxy.example:3128", 1);
    texte = tester();
    EXPECT_EQ(texte.find(u"version précédente"), String::npos) << ToUtf8(texte);
    unsetenv("https_proxy");
    for (const auto& [nom, valeur] : anciens) setenv(nom, valeur.c_str(), 1);
}

} // namespace
