#include "host/ApplicationQt.h"
#include "host/ClientHttp.h"
#include "host/ModeCommit.h"

#include <QFile>
#include <QHostAddress>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QThread>
#include <atomic>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <mutex>
#include <optional>

namespace {

QByteArray Fixture(const char* ANom) {
    QFile f(QStringLiteral(TLX_TEST_DATA "/tests/data/") + QLatin1String(ANom));
    if (!f.open(QIODevice::ReadOnly)) return QByteArray();
    return f.readAll();
}

std::string Texte(const TBytes& AOctets) {
    return std::string(AOctets.begin(), AOctets.end());
}

// A request as the server read it.
struct TRequeteRecue {
    QByteArray Ligne; // "GET /chemin?q HTTP/1.1"
    QList<QPair<QByteArray, QByteArray>> Entetes;
    QByteArray Corps;
    QString CertificatClient; // the common name of the client's certificate, when it gave one

    QByteArray Entete(const char* ANom) const {
        for (const auto& [nom, valeur] : Entetes)
            if (nom.compare(ANom, Qt::CaseInsensitive) == 0) return valeur;
        return QByteArray();
    }
};

// An HTTP server of the test, on 127.0.0.1 and on a thread of its own (a synchronous request
// blocks the test's thread). The handler gives the raw answer to each request; an empty
// answer closes the connection without answering. With TLS, the server presents the test
// authority's "localhost" certificate and asks for a client certificate.
class TServeurEssai : public QTcpServer {
public:
    using TGestionnaire = std::function<QByteArray(const TRequeteRecue&)>;

    TServeurEssai(TGestionnaire AGestionnaire, bool ATls)
        : FGestionnaire(std::move(AGestionnaire)), FTls(ATls) {
        moveToThread(&FThread);
        FThread.start();
        QMetaObject::invokeMethod(
            this, [this] { listen(QHostAddress::LocalHost); }, Qt::BlockingQueuedConnection);
        FPort = serverPort();
    }
    ~TServeurEssai() override {
        QMetaObject::invokeMethod(
            this, [this] { close(); }, Qt::BlockingQueuedConnection);
        FThread.quit();
        FThread.wait();
    }

    uint16_t Port() const { return FPort; }
    std::vector<TRequeteRecue> Recues() {
        std::lock_guard garde(FVerrou);
        return FRecues;
    }
    int Connexions() const { return FConnexions; }

protected:
    void incomingConnection(qintptr ADescripteur) override {
        ++FConnexions;
        QTcpSocket* socket;
        if (FTls) {
            auto* ssl = new QSslSocket(this);
            ssl->setSocketDescriptor(ADescripteur);
            ssl->setLocalCertificate(QSslCertificate(Fixture("serveur.pem")));
            ssl->setPrivateKey(QSslKey(Fixture("serveur.key"), QSsl::Rsa));
            QSslConfiguration c = ssl->sslConfiguration();
            c.setCaCertificates(QSslCertificate::fromData(Fixture("ac.pem")));
            c.setPeerVerifyMode(QSslSocket::QueryPeer);
            ssl->setSslConfiguration(c);
            ssl->startServerEncryption();
            socket = ssl;
        } else {
            socket = new QTcpSocket(this);
            socket->setSocketDescriptor(ADescripteur);
        }
        auto tampon = std::make_shared<QByteArray>();
        QObject::connect(socket, &QTcpSocket::readyRead, socket,
                         [this, socket, tampon] { Lire(socket, *tampon); });
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }

private:
    void Lire(QTcpSocket* ASocket, QByteArray& ATampon) {
        ATampon += ASocket->readAll();
        const qsizetype finEntetes = ATampon.indexOf("\r\n\r\n");
        if (finEntetes < 0) return;
        TRequeteRecue r;
        const QList<QByteArray> lignes = ATampon.left(finEntetes).split('\n');
        r.Ligne = lignes.first().trimmed();
        for (qsizetype i = 1; i < lignes.size(); ++i) {
            const qsizetype p = lignes[i].indexOf(':');
            if (p > 0) r.Entetes.append({lignes[i].left(p).trimmed(), lignes[i].mid(p + 1).trimmed()});
        }
        const qsizetype longueur = r.Entete("Content-Length").toLongLong();
        if (ATampon.size() < finEntetes + 4 + longueur) return;
        r.Corps = ATampon.mid(finEntetes + 4, longueur);
        ATampon.clear();
        if (auto* ssl = qobject_cast<QSslSocket*>(ASocket); ssl && !ssl->peerCertificate().isNull())
            r.CertificatClient = ssl->peerCertificate().subjectInfo(QSslCertificate::CommonName).value(0);
        {
            std::lock_guard garde(FVerrou);
            FRecues.push_back(r);
        }
        const QByteArray reponse = FGestionnaire(r);
        if (!reponse.isEmpty()) ASocket->write(reponse);
        ASocket->disconnectFromHost();
    }

    TGestionnaire FGestionnaire;
    bool FTls;
    QThread FThread;
    uint16_t FPort = 0;
    std::mutex FVerrou;
    std::vector<TRequeteRecue> FRecues;
    std::atomic<int> FConnexions{0};
};

QByteArray Reponse(const QByteArray& AStatut, const QByteArray& ACorps, const QByteArray& AEntetes = {}) {
    return "HTTP/1.1 " + AStatut + "\r\nContent-Length: " + QByteArray::number(ACorps.size()) +
           "\r\nConnection: close\r\n" + AEntetes + "\r\n" + ACorps;
}

// The sessions need the process's Qt application; its end closes them.
class AvecApplication : public ::testing::Test {
protected:
    void SetUp() override { qt = std::make_unique<TApplicationQt>(argc, argv); }
    void TearDown() override { qt.reset(); }

    int argc = 1;
    char nom[8] = "test";
    char* argv[2] = {nom, nullptr};
    std::unique_ptr<TApplicationQt> qt;
};

class ClientHttp : public AvecApplication, public ::testing::WithParamInterface<bool> {
protected:
    bool Asynchrone() const { return GetParam(); }
    // The client of the mode under test.
    std::unique_ptr<TClientHttp> Client(uint16_t APort, const String& AServeur = u"127.0.0.1") {
        if (Asynchrone()) attente = CreerAttenteRetourAsynchrone();
        return std::make_unique<TClientHttp>(attente.get(), AServeur, APort);
    }

    ComPtr<IAttenteRetourAsynchrone> attente;
};

INSTANTIATE_TEST_SUITE_P(Modes, ClientHttp, ::testing::Bool(),
                         [](const auto& AInfo) { return AInfo.param ? "Asynchrone" : "Synchrone"; });

TEST_P(ClientHttp, AGetSendsPathHeadersAndAgentAndReadsTheAnswer) {
    TServeurEssai serveur(
        [](const TRequeteRecue& r) {
            if (r.Ligne.startsWith("GET /vide")) return Reponse("200 OK", "");
            return Reponse("200 OK", QByteArray(20000, 'x') + "fin", "Server: Essai\r\n");
        },
        false);
    auto client = Client(serveur.Port());

    TRequeteHttp requete(client.get(), u"GET", u"/langues/Fra.dll.md5?v=2", false);
    requete.Executer({}, u"Authorization: Basic dTpw\r\nX-Essai: oui");
    EXPECT_EQ(requete.StrStatutReponse(), u"200");
    EXPECT_EQ(requete.LireEntete(WINHTTP_QUERY_STATUS_TEXT), u"OK");
    EXPECT_EQ(requete.LireEntete(WINHTTP_QUERY_SERVER), u"Essai");
    EXPECT_EQ(requete.LireEntete(WINHTTP_QUERY_LOCATION), u"");
    EXPECT_EQ(requete.LireEntete(WINHTTP_QUERY_RAW_HEADERS_CRLF).substr(0, 17), u"HTTP/1.1 200 OK\r\n");
    EXPECT_EQ(Texte(requete.FReponse), std::string(20000, 'x') + "fin");

    const auto recues = serveur.Recues();
    ASSERT_EQ(recues.size(), 1u);
    EXPECT_EQ(recues[0].Ligne, "GET /langues/Fra.dll.md5?v=2 HTTP/1.1");
    EXPECT_EQ(recues[0].Entete("Authorization"), "Basic dTpw");
    EXPECT_EQ(recues[0].Entete("X-Essai"), "oui");
    EXPECT_EQ(recues[0].Entete("User-Agent"), "tlx_host_tests"); // the executable's name

    TRequeteHttp vide(client.get(), u"GET", u"/vide", false);
    vide.Executer({}, String());
    EXPECT_TRUE(vide.FReponse.empty());
    EXPECT_EQ(vide.StrStatutReponse(), u"200");
}

TEST_P(ClientHttp, ABodyIsSentWholeAndAnAnswerOfAnyStatusIsNoFailure) {
    TServeurEssai serveur([](const TRequeteRecue&) { return Reponse("404 Not Found", "absent"); }, false);
    auto client = Client(serveur.Port());
    TRequeteHttp requete(client.get(), u"PUT", u"/depot", false);
    TBytes corps(100000);
    for (size_t i = 0; i < corps.size(); ++i) corps[i] = uint8_t(i * 7);
    requete.Executer(corps, String());
    EXPECT_EQ(requete.StrStatutReponse(), u"404");
    EXPECT_EQ(Texte(requete.FReponse), "absent");
    const auto recues = serveur.Recues();
    ASSERT_EQ(recues.size(), 1u);
    EXPECT_EQ(recues[0].Ligne, "PUT /depot HTTP/1.1");
    EXPECT_EQ(recues[0].Corps,
              QByteArray(reinterpret_cast<const char*>(corps.data()), qsizetype(corps.size())));
}

TEST_P(ClientHttp, ASecondExecutionReplacesTheAnswerOnlyInSynchronousMode) {
    std::atomic<int> n{0};
    TServeurEssai serveur([&n](const TRequeteRecue&) { return Reponse("200 OK", QByteArray::number(++n)); },
                          false);
    auto client = Client(serveur.Port());
    TRequeteHttp requete(client.get(), u"GET", u"/", false);
    requete.Executer({}, String());
    requete.Executer({}, String());
    EXPECT_EQ(Texte(requete.FReponse), Asynchrone() ? "12" : "2");
}

TEST_P(ClientHttp, ARequestClosedBeforeAnyAnswerIsSentAgain) {
    std::atomic<int> n{0};
    TServeurEssai serveur(
        [&n](const TRequeteRecue&) { return ++n < 3 ? QByteArray() : Reponse("200 OK", "enfin"); }, false);
    auto client = Client(serveur.Port());
    TRequeteHttp requete(client.get(), u"GET", u"/", false);
    requete.Executer({}, String());
    EXPECT_EQ(Texte(requete.FReponse), "enfin");
    EXPECT_EQ(serveur.Recues().size(), 3u);
}

TEST_P(ClientHttp, APeerThatNeverAnswersEndsInAConnectionError) {
    TServeurEssai serveur([](const TRequeteRecue&) { return QByteArray(); }, false);
    auto client = Client(serveur.Port());
    TRequeteHttp requete(client.get(), u"GET", u"/", false);
    try {
        requete.Executer({}, String());
        FAIL() << "no failure";
    } catch (const EExceptionWinhttp& e) {
        EXPECT_EQ(e.Message().substr(0, 38), u"Échec de la requête http (0x00002efe) ");
    }
}

TEST_P(ClientHttp, FailuresRaiseWithTheirCode) {
    // A port where nobody listens: take one, then close it.
    uint16_t port;
    {
        TServeurEssai ferme([](const TRequeteRecue&) { return QByteArray(); }, false);
        port = ferme.Port();
    }
    auto client = Client(port);
    TRequeteHttp refusee(client.get(), u"GET", u"/", false);
    try {
        refusee.Executer({}, String());
        FAIL() << "no failure";
    } catch (const EExceptionWinhttp& e) {
        EXPECT_EQ(e.Message(),
                  u"Échec de la requête http (0x00002efd) : Impossible d'établir une connexion avec le "
                  u"serveur.");
    }
    TRequeteHttp entete(client.get(), u"GET", u"/", false);
    EXPECT_THROW(entete.Executer({}, u"sans deux-points"), EExceptionWinhttp);
}

using ClientHttpAttente = AvecApplication;

TEST_F(ClientHttpAttente, AnInterruptedWaitLeavesTheSessionUsable) {
    TServeurEssai serveur([](const TRequeteRecue&) { return Reponse("200 OK", "ok"); }, false);
    auto attente = CreerAttenteRetourAsynchrone();
    {
        TClientHttp client(attente.get(), u"127.0.0.1", serveur.Port());
        TRequeteHttp requete(&client, u"GET", u"/", false);
        attente->Interrompre();
        EXPECT_THROW(requete.Executer({}, String()), EAbort);
    }
    attente = CreerAttenteRetourAsynchrone();
    TClientHttp autre(attente.get(), u"127.0.0.1", serveur.Port());
    TRequeteHttp requete(&autre, u"GET", u"/", false);
    requete.Executer({}, String());
    EXPECT_EQ(Texte(requete.FReponse), "ok");
}

TEST(ExceptionWinhttp, TheMessageGivesTheCodeInLowercaseAndItsDescription) {
    const std::pair<uint32_t, const char16_t*> cas[] = {
        {0, u"Échec de la requête http"},
        {12153, u"Échec de la requête http (0x00002f79) : Entête HTTP invalide."},
        {12178,
         u"Échec de la requête http (0x00002f92) : Auncun proxy n'a pu être localisé pour l'URL spécifiée."},
        {0xABCDEF01, u"Échec de la requête http (0xabcdef01) : Erreur non précisée."},
    };
    for (const auto& [code, message] : cas) EXPECT_EQ(EExceptionWinhttp(code).Message(), message) << code;
}

TEST(ClientHttpSansApplication, ASessionNeedsTheQtApplication) {
    EXPECT_THROW(TClientHttp(nullptr, u"127.0.0.1", 80), EExceptionWinhttp);
}

class ClientHttps : public AvecApplication {
protected:
    void SetUp() override {
        AvecApplication::SetUp();
        defaut = QSslConfiguration::defaultConfiguration(); // TLS needs the Qt application
    }
    void TearDown() override {
        QSslConfiguration::setDefaultConfiguration(*defaut);
        AvecApplication::TearDown();
    }
    // The machine trusts the test authority.
    void ApprouverAutorite() {
        QSslConfiguration c = *defaut;
        c.addCaCertificates(QSslCertificate::fromData(Fixture("ac.pem")));
        QSslConfiguration::setDefaultConfiguration(c);
    }

    std::optional<QSslConfiguration> defaut;
};

TEST_F(ClientHttps, TheServerIsCheckedAndTheClientCertificateIsPresented) {
    if (!QSslSocket::supportsSsl()) GTEST_SKIP() << "no TLS back end";
    TServeurEssai serveur(
        [](const TRequeteRecue& r) { return Reponse("200 OK", r.CertificatClient.toUtf8()); }, true);

    TClientHttp client(nullptr, u"localhost", serveur.Port());
    TRequeteHttp nonApprouve(&client, u"GET", u"/", true);
    try {
        nonApprouve.Executer({}, String());
        FAIL() << "an unknown authority was accepted";
    } catch (const EExceptionWinhttp& e) {
        EXPECT_EQ(e.Message().substr(0, 38), u"Échec de la requête http (0x00002f0d) ");
    }

    ApprouverAutorite();
    TRequeteHttp anonyme(&client, u"GET", u"/", true);
    anonyme.Executer({}, String());
    EXPECT_EQ(anonyme.StrStatutReponse(), u"200");
    EXPECT_EQ(Texte(anonyme.FReponse), "");

    const TCertificatClient certificat{Fixture("client.pem").toStdString(),
                                       Fixture("client.key").toStdString()};
    TRequeteHttp identifie(&client, u"GET", u"/", true);
    identifie.AjouterCertificatClient(&certificat);
    identifie.Executer({}, String());
    EXPECT_EQ(Texte(identifie.FReponse), "Etablissement essai");
}

TEST_F(ClientHttps, AClientCertificateMustComeWithItsKey) {
    TClientHttp client(nullptr, u"localhost", 443);
    TRequeteHttp requete(&client, u"GET", u"/", true);
    const std::pair<TCertificatClient, const char16_t*> cas[] = {
        {{"pas un certificat", Fixture("client.key").toStdString()}, u"(0x00002f89)"},
        {{Fixture("client.pem").toStdString(), ""}, u"(0x00002f99)"},
        {{Fixture("client.pem").toStdString(), "pas une clé"}, u"(0x00002f9a)"},
    };
    for (const auto& [certificat, code] : cas) {
        try {
            requete.AjouterCertificatClient(&certificat);
            ADD_FAILURE() << "accepted " << certificat.CertificatPem.substr(0, 20);
        } catch (const EExceptionWinhttp& e) {
            EXPECT_NE(e.Message().find(code), String::npos) << ToUtf8(e.Message());
        }
    }
}

TEST_F(ClientHttps, RequestsGoThroughTheConfiguredProxy) {
    TServeurEssai proxy([](const TRequeteRecue&) { return Reponse("200 OK", "par le proxy"); }, false);
    const std::string adresse = "http://127.0.0.1:" + std::to_string(proxy.Port());
    setenv("http_proxy", adresse.c_str(), 1);
    TClientHttp client(nullptr, u"maj.example", 80);
    TSingletonSessionWinHttp::Reinitialiser();
    TRequeteHttp requete(&client, u"GET", u"/langues/Fra.dll", false);
    requete.Executer({}, String());
    unsetenv("http_proxy");
    EXPECT_EQ(Texte(requete.FReponse), "par le proxy");
    const auto recues = proxy.Recues();
    ASSERT_EQ(recues.size(), 1u);
    EXPECT_EQ(recues[0].Ligne, "GET http://maj.example/langues/Fra.dll HTTP/1.1");
}

} // namespace
