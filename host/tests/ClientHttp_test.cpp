#include "host/ClientHttp.h"
#include "host/ModeCommit.h"
#include "host/tests/ServeurEssai.h"

#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>
#include <unistd.h>
#include <cstdlib>
#include <future>
#include <optional>
#include <thread>

namespace {

using namespace essaihttp;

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

TEST_P(ClientHttp, AnAnswerPastItsLimitFails) {
    TServeurEssai serveur([](const TRequeteRecue& r) { return Reponse("200 OK", QByteArray(r.Ligne.contains("/long") ? 300000 : 1000, 'x')); },
                          false);
    auto client = Client(serveur.Port());
    TRequeteHttp juste(client.get(), u"GET", u"/court", false);
    juste.LimiterReponse(1000);
    juste.Executer({}, String());
    EXPECT_EQ(juste.FReponse.size(), 1000u);
    TRequeteHttp longue(client.get(), u"GET", u"/long", false);
    longue.LimiterReponse(1000);
    try {
        longue.Executer({}, String());
        FAIL() << "no failure";
    } catch (const EExceptionWinhttp& e) {
        EXPECT_EQ(e.Message().substr(0, 38), u"Échec de la requête http (0x00002f78) ");
    }
    EXPECT_LE(longue.FReponse.size(), 1000u);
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

// A peer that answers its headers, then one byte of its body every 50 ms: never silent for the
// transfer time-out, never done.
class TServeurGoutteAGoutte {
public:
    TServeurGoutteAGoutte() {
        FEcoute = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t taille = sizeof a;
        ::bind(FEcoute, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::listen(FEcoute, 4);
        ::getsockname(FEcoute, reinterpret_cast<sockaddr*>(&a), &taille);
        FPort = ntohs(a.sin_port);
        FThread = std::thread([this] { Servir(); });
    }
    ~TServeurGoutteAGoutte() {
        FFin = true;
        ::shutdown(FEcoute, SHUT_RDWR);
        FThread.join();
        ::close(FEcoute);
    }
    uint16_t Port() const { return FPort; }

private:
    void Servir() {
        const int s = ::accept(FEcoute, nullptr, nullptr);
        if (s < 0) return;
        std::string recu;
        char tampon[4096];
        while (recu.find("\r\n\r\n") == std::string::npos) {
            const ssize_t n = ::recv(s, tampon, sizeof tampon, 0);
            if (n <= 0) break;
            recu.append(tampon, size_t(n));
        }
        const std::string entetes = "HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\n";
        bool ouvert = ::send(s, entetes.data(), entetes.size(), MSG_NOSIGNAL) > 0;
        while (ouvert && !FFin) {
            ouvert = ::send(s, "x", 1, MSG_NOSIGNAL) == 1;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        ::close(s);
    }

    int FEcoute = -1;
    uint16_t FPort = 0;
    std::atomic<bool> FFin{false};
    std::thread FThread;
};

TEST_P(ClientHttp, AnExchangePastItsDurationIsGivenUpThoughItsBytesKeepComing) {
    TServeurGoutteAGoutte serveur;
    auto client = Client(serveur.Port());
    TRequeteHttp requete(client.get(), u"GET", u"/", false);
    requete.LimiterDuree(std::chrono::milliseconds(600));
    // Without the limit the body's end would come in more than an hour (100000 bytes, 20 a second).
    try {
        requete.Executer({}, String());
        FAIL() << "no failure";
    } catch (const EExceptionWinhttp& e) {
        EXPECT_EQ(e.Message(), u"Échec de la requête http (0x00002ee2) : Le délai d'attente de l'opération est dépassé.");
    }
}

using ClientHttpAttente = AvecApplication;

TEST_F(ClientHttpAttente, AnInterruptedWaitLeavesTheSessionUsable) {
    // The first answer waits for the interrupted request to be given up: an answer come at once
    // would end the request before it ever waits.
    std::promise<void> abandonnee;
    std::shared_future<void> abandon = abandonnee.get_future().share();
    TServeurEssai serveur(
        [abandon](const TRequeteRecue&) {
            abandon.wait();
            return Reponse("200 OK", "ok");
        },
        false);
    auto attente = CreerAttenteRetourAsynchrone();
    {
        TClientHttp client(attente.get(), u"127.0.0.1", serveur.Port());
        TRequeteHttp requete(&client, u"GET", u"/", false);
        attente->Interrompre();
        EXPECT_THROW(requete.Executer({}, String()), EAbort);
    }
    abandonnee.set_value();
    attente = CreerAttenteRetourAsynchrone();
    TClientHttp autre(attente.get(), u"127.0.0.1", serveur.Port());
    TRequeteHttp requete(&autre, u"GET", u"/", false);
    requete.Executer({}, String());
    EXPECT_EQ(Texte(requete.FReponse), "ok");
}

TEST_F(ClientHttpAttente, TheEndOfTheApplicationCancelsARequestUnderWayAndRetiresItsClient) {
    std::promise<void> recue, liberee;
    std::once_flag premiere;
    std::shared_future<void> liberation = liberee.get_future().share();
    // Answers once the test lets it, holding the request under way meanwhile.
    TServeurEssai serveur(
        [&recue, &premiere, liberation](const TRequeteRecue&) {
            std::call_once(premiere, [&recue] { recue.set_value(); });
            liberation.wait();
            return Reponse("200 OK", "trop tard");
        },
        false);
    auto client = std::make_unique<TClientHttp>(nullptr, u"127.0.0.1", serveur.Port());
    std::promise<String> message;
    std::future<String> resultat = message.get_future();
    std::thread demandeur([&client, &message] {
        TRequeteHttp requete(client.get(), u"GET", u"/", false);
        try {
            requete.Executer({}, String());
            message.set_value(u"no failure");
        } catch (const EExceptionWinhttp& e) {
            message.set_value(e.Message());
        }
    });
    recue.get_future().wait();

    qt.reset();
    // Without an answer the thread would wait for ever.
    if (resultat.wait_for(std::chrono::minutes(1)) != std::future_status::ready) {
        liberee.set_value();
        demandeur.detach();
        FAIL() << "the request under way was left waiting";
    }
    demandeur.join();
    EXPECT_EQ(resultat.get(), u"Échec de la requête http (0x00002ef1) : L'opération a été annulée.");
    // The client made before no longer reaches its session.
    TRequeteHttp apres(client.get(), u"GET", u"/", false);
    EXPECT_THROW(apres.Executer({}, String()), EExceptionWinhttp);
    liberee.set_value();

    // A new application opens new sessions.
    qt = std::make_unique<TApplicationQt>(argc, argv);
    TClientHttp nouveau(nullptr, u"127.0.0.1", serveur.Port());
    TRequeteHttp requete(&nouveau, u"GET", u"/", false);
    requete.Executer({}, String());
    EXPECT_EQ(Texte(requete.FReponse), "trop tard");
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

    TClientHttp client(nullptr, u"127.0.0.1", serveur.Port());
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
    TClientHttp client(nullptr, u"127.0.0.1", 443);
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

// The environment's proxies as a session reads them: which of the proxy and the host itself
// receives a request to 127.0.0.1.
TEST_F(ClientHttps, TheEnvironmentSaysWhichRequestsGoThroughTheProxy) {
    TServeurEssai proxy([](const TRequeteRecue&) { return Reponse("200 OK", "par le proxy"); }, false);
    TServeurEssai hote([](const TRequeteRecue&) { return Reponse("200 OK", "en direct"); }, false);
    const std::string port = std::to_string(proxy.Port());
    struct TCas {
        const char* Http;
        const char* Tous;
        const char* Exclus;
        const char* Reponse;
    };
    const std::string url = "http://127.0.0.1:" + port, sansSchema = "127.0.0.1:" + port,
                      autre = "ftp://127.0.0.1:" + port;
    const TCas cas[] = {
        {url.c_str(), "", "", "par le proxy"},
        {sansSchema.c_str(), "", "", "par le proxy"},
        {"", url.c_str(), "", "par le proxy"},
        {url.c_str(), "", "127.0.0.1", "en direct"},
        {url.c_str(), "", "example.org, 127.0.0.1", "en direct"},
        {url.c_str(), "", "*", "en direct"},
        {url.c_str(), "", "27.0.0.1,example.org", "par le proxy"},
        {autre.c_str(), "", "", "en direct"},
        {"", "", "", "en direct"},
    };
    for (const TCas& c : cas) {
        setenv("http_proxy", c.Http, 1);
        setenv("all_proxy", c.Tous, 1);
        setenv("no_proxy", c.Exclus, 1);
        TSingletonSessionWinHttp::Reinitialiser();
        TClientHttp client(nullptr, u"127.0.0.1", hote.Port());
        TRequeteHttp requete(&client, u"GET", u"/langues/Fra.dll", false);
        requete.Executer({}, String());
        EXPECT_EQ(Texte(requete.FReponse), c.Reponse) << c.Http << " | " << c.Tous << " | " << c.Exclus;
    }
    for (const char* nom : {"http_proxy", "all_proxy", "no_proxy"}) unsetenv(nom);
    TSingletonSessionWinHttp::Reinitialiser();
}

} // namespace
