// The connection parameters over a real server: a TCP port typed in the frame while the server
// is out of service is written to the settings file when the frame goes, and served once the
// server starts again from those settings; the checks of a typed port.

#include "ui/administration/ParamConnexions.h"

#include "server/application/PersistanceParametresApplicatif.h"
#include "server/application/StockageParametresConnexionServeur.h"
#include "storedtables/tests/BaseBrvEssai.h"
#include "ui/administration/tests/ServeurAdministrationEssai.h"
#include "ui/controls/VqCustomCheckBox.h"
#include "ui/controls/ChainesQt.h"
#include "ui/controls/VqbsSkinButton.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <netdb.h>

using namespace essai_administration;
using namespace essai_serveur;

namespace {

// A loopback TCP port free now.
uint16_t PortLibre() {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t taille = sizeof a;
    getsockname(fd, reinterpret_cast<sockaddr*>(&a), &taille);
    close(fd);
    return ntohs(a.sin_port);
}

class ParamConnexions : public ServeurAdministration {};

// What the user does in the in-place entry over a port panel, once it runs (the entry runs its
// own loop inside the click that opens it).
void PendantSaisie(TFrameParamConnexions& AFrame, std::function<void(QLineEdit&)> AActions) {
    QTimer::singleShot(0, &AFrame, [&AFrame, AActions] {
        QLineEdit* champ = AFrame.EditionEnCours();
        ASSERT_TRUE(champ);
        ASSERT_TRUE(champ->hasFocus());
        AActions(*champ);
    });
}

TEST_F(ParamConnexions, AChangedTcpPortIsStoredAndServedAfterTheRestart) {
    TDossierBrvEssai dossier;
    const String fichier = dossier.Nom("serveur.xcfg");
    std::vector<QString> messages;
    {
        ComPtr<TPersistanceParametresApplicatif> persistance(new TPersistanceParametresApplicatif(fichier, nullptr));
        ComPtr<TStockageParametresConnexionServeur> stockage(new TStockageParametresConnexionServeur(persistance.get()));
        TFrameParamConnexions frame(Serveur.get(), nullptr, stockage.get());
        frame.Informer = [&](const QString& AMessage) { messages.push_back(AMessage); };
        frame.resize(460, 480);
        frame.show();
        QApplication::setActiveWindow(&frame);
        // In service, the ports cannot change.
        EXPECT_FALSE(frame.PanelTCP()->isEnabled());
        QTest::mouseClick(frame.PanelTCP(), Qt::LeftButton);
        EXPECT_FALSE(frame.EditionEnCours());

        Serveur->Desactiver(nullptr, true);
        ASSERT_FALSE(Serveur->EstActif());
        frame.Actualiser();
        ASSERT_TRUE(frame.PanelTCP()->isEnabled());
        const uint16_t port = PortLibre();
        QString tape = QString::number(port);
        tape.insert(2, QLatin1Char(' '));
        PendantSaisie(frame, [&](QLineEdit& AChamp) {
            EXPECT_EQ(AChamp.selectedText(), QString::fromStdU16String(Serveur->GetPortTCP())) << "the port selected";
            QTest::keyClicks(&AChamp, QStringLiteral(" ") + tape + QStringLiteral(" "));
            QTest::keyClick(&AChamp, Qt::Key_Return);
        });
        QTest::mouseClick(frame.PanelTCP(), Qt::LeftButton);
        EXPECT_FALSE(frame.EditionEnCours());
        EXPECT_EQ(Serveur->GetPortTCP(), IntToStr(port)) << "the blanks removed";
        EXPECT_EQ(frame.PanelTCP()->text(), QString::number(port));
        EXPECT_EQ(messages.empty(), port >= 49152);

        // A refused port leaves the server's, and is said under its panel.
        messages.clear();
        std::vector<QString> refus;
        frame.Refuser = [&](bool ATcp, const QString& AMessage) {
            EXPECT_TRUE(ATcp);
            refus.push_back(AMessage);
        };
        for (const char* tape : {"70000", "12345678901234567890123456789012", "abc"}) frame.ValiderPort(true, QString::fromLatin1(tape));
        EXPECT_EQ(refus, (std::vector<QString>{
                             QStringLiteral("70000 n'est pas un numéro de port valide."),
                             QStringLiteral("12345678901234567890123456789012 n'est pas un numéro de port valide."),
                             QStringLiteral("Impossible de trouver le service abc. Vérifier l'orthographe ou définir le service.")}));
        EXPECT_TRUE(messages.empty()) << "no box besides";
        EXPECT_EQ(Serveur->GetPortTCP(), IntToStr(port));
    }
    // Started again from the file: the new port is served.
    ComPtr<TPersistanceParametresApplicatif> relue(new TPersistanceParametresApplicatif(fichier, nullptr));
    Serveur->SetPortTCP(u"0");
    ComPtr<TStockageParametresConnexionServeur>(new TStockageParametresConnexionServeur(relue.get()))->Charger(Serveur.get());
    const String attendu = Serveur->GetPortTCP();
    ASSERT_NE(attendu, u"0");
    Serveur->Activer();
    ASSERT_TRUE(Serveur->TcpActif());
    EXPECT_EQ(IntToStr(Serveur->CommunicationTcp()->GetPortNum()), attendu);
    TClientServeurEssai& client = NouveauClient();
    EXPECT_EQ(client.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
}

// A port typed is kept however the entry is left: Tab, a click on the other panel or elsewhere
// in the window; Escape drops it. Enter validates the port only: a button of the window (the
// activation button, last clicked) is not pressed by it.
TEST_F(ParamConnexions, ATypedPortIsKeptWhenTheEntryIsLeftAndEnterPressesNoButton) {
    Serveur->Desactiver(nullptr, true);
    ASSERT_FALSE(Serveur->EstActif());
    QWidget fenetre;
    auto* activation = new TVqbsSkinButton(&fenetre);
    activation->setText(QStringLiteral("Mettre en service"));
    int activations = 0;
    activation->OnClick = [&] { ++activations; };
    auto* frame = new TFrameParamConnexions(Serveur.get(), nullptr, nullptr, &fenetre);
    frame->Informer = [](const QString&) {};
    frame->setGeometry(0, 40, 460, 480);
    fenetre.resize(460, 520);
    fenetre.show();
    QApplication::setActiveWindow(&fenetre);
    activation->setFocus();

    const struct {
        const char* Fin;
        std::function<void(QLineEdit&)> Quitter;
        bool Garde;
    } cas[] = {
        {"Enter", [](QLineEdit& AChamp) { QTest::keyClick(&AChamp, Qt::Key_Return); }, true},
        {"Tab", [](QLineEdit& AChamp) { QTest::keyClick(&AChamp, Qt::Key_Tab); }, true},
        {"a click on the other panel", [frame](QLineEdit&) { QTest::mousePress(frame->PanelUDP(), Qt::LeftButton); }, true},
        {"a click elsewhere in the window",
         [frame](QLineEdit&) {
             QTest::mousePress(frame->findChild<QWidget*>(QStringLiteral("LabelCommentaireTCP")), Qt::LeftButton);
         },
         true},
        {"Escape", [](QLineEdit& AChamp) { QTest::keyClick(&AChamp, Qt::Key_Escape); }, false},
    };
    const String udp = Serveur->GetPortUDP();
    int port = 49601;
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Fin);
        const String avant = Serveur->GetPortTCP();
        const QString tape = QString::number(++port);
        PendantSaisie(*frame, [&](QLineEdit& AChamp) {
            QTest::keyClicks(&AChamp, tape);
            c.Quitter(AChamp);
        });
        QTest::mouseClick(frame->PanelTCP(), Qt::LeftButton);
        EXPECT_FALSE(frame->EditionEnCours()) << "no entry left open";
        EXPECT_EQ(Serveur->GetPortTCP(), c.Garde ? STexte(tape) : avant);
        EXPECT_EQ(frame->PanelTCP()->text(), QString::fromStdU16String(Serveur->GetPortTCP()));
        EXPECT_EQ(Serveur->GetPortUDP(), udp) << "the other panel's port untouched";
    }
    EXPECT_EQ(activations, 0);
    EXPECT_FALSE(Serveur->EstActif());
}

TEST(ParamConnexionsPorts, TypedPortsAreCheckedAsNumbersOrServices) {
    const struct {
        const char16_t* Texte;
        bool Tcp;
        bool Accepte;
        const char16_t* Message;
    } cas[] = {
        {u"49500", true, true, u""},
        {u"65535", false, true, u""},
        {u"80", true, true,
         u"80 est un numéro de port TCP réservé. Il est possible que cela pose des problèmes de compatibilité avec "
         u"d'autres applications."},
        {u"0", true, false, u"0 n'est pas un numéro de port valide."},
        {u"-5", false, false, u"-5 n'est pas un numéro de port valide."},
        // A name the system does not know, or digits past any port, would leave the server with a
        // port it cannot listen on.
        {u"pas-un-service-connu", true, false,
         u"Impossible de trouver le service pas-un-service-connu. Vérifier l'orthographe ou définir le service."},
        {u"12345678901234567890123456789012", true, false,
         u"12345678901234567890123456789012 n'est pas un numéro de port valide."},
        {u"65536", false, false, u"65536 n'est pas un numéro de port valide."},
        {u"", true, false, u"Le port doit être renseigné."},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(ToUtf8(c.Texte));
        String message;
        EXPECT_EQ(param_connexions::VerifierPort(c.Texte, c.Tcp, message), c.Accepte);
        EXPECT_EQ(message, c.Message);
    }
    // A service of the system's table is its port (reserved here), the name kept by the caller.
    if (getservbyname("http", "tcp")) {
        String message;
        EXPECT_TRUE(param_connexions::VerifierPort(u"http", true, message));
        EXPECT_TRUE(message.starts_with(u"80 est un numéro de port TCP réservé."));
    }
}

TEST(ParamConnexionsPorts, UntickingTheLoadOptionAsAServiceIsRefused) {
    TAuthentificationEssai auth;
    TSingletonDictionnaireExtensions::AjouterExtension(IAdministrationAuthentification::IID,
                                                       static_cast<IAdministrationAuthentification*>(&auth));
    TFrameParamConnexions frame(nullptr, nullptr, nullptr);
    std::vector<QString> messages;
    frame.Informer = [&](const QString& AMessage) { messages.push_back(AMessage); };
    frame.EstService = [] { return true; };
    frame.CBChargerBase()->SetCheckedSansClic(true);
    frame.CBChargerBase()->SetChecked(false);
    EXPECT_TRUE(frame.CBChargerBase()->Checked());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].endsWith(QStringLiteral("\"Démarrer>Programmes>TLX serveur\" et réactiver la commande. ")));
    TSingletonDictionnaireExtensions::SupprimerExtension(IAdministrationAuthentification::IID);
}

} // namespace
