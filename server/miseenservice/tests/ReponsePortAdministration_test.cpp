// What the administration window's log-in makes of a port whose holder does not answer as a
// server of this product: it is not offered to be piloted, and a log-in there says the server
// does not answer (never that the account was refused).

#include "host/tests/ApplicationQtEssai.h"
#include "server/miseenservice/ConnexionAdministration.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// A loopback port whose connections the system accepts and nobody reads: another program.
struct TPortSilencieux {
    TPortSilencieux() {
        Fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t taille = sizeof a;
        if (bind(Fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 && listen(Fd, 4) == 0 &&
            getsockname(Fd, reinterpret_cast<sockaddr*>(&a), &taille) == 0)
            Port = ntohs(a.sin_port);
    }
    ~TPortSilencieux() { close(Fd); }
    int Fd = -1;
    uint16_t Port = 0;
};

// The processor time this thread has used.
std::chrono::microseconds TempsProcesseur() {
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return std::chrono::seconds(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           std::chrono::microseconds(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec);
}

// The waits shortened for the test's life.
struct TDelaisCourts {
    TDelaisCourts() {
        TDelaisConnexionAdministration::Reponse = std::chrono::milliseconds(300);
        TDelaisConnexionAdministration::Sondage = std::chrono::milliseconds(300);
    }
    ~TDelaisCourts() {
        TDelaisConnexionAdministration::Reponse = Reponse;
        TDelaisConnexionAdministration::Sondage = Sondage;
    }
    std::chrono::milliseconds Reponse = TDelaisConnexionAdministration::Reponse;
    std::chrono::milliseconds Sondage = TDelaisConnexionAdministration::Sondage;
};

class ReponsePortAdministration : public TAvecApplicationQt {};

TEST_F(ReponsePortAdministration, AHolderThatSaysNothingIsNoServerToPilotAndDoesNotAnswer) {
    TDelaisCourts delais;
    TPortSilencieux silencieux;
    ASSERT_NE(silencieux.Port, 0);
    EXPECT_TRUE(PortTcpEnServiceIci(silencieux.Port)) << "the port is taken";
    EXPECT_FALSE(ServeurTlxEcouteIci(silencieux.Port)) << "but by no server of this product";

    // The wait sleeps until the delay's end: it does not turn the processor round meanwhile.
    TConnexionAdministration connexion;
    const auto processeur = TempsProcesseur();
    EXPECT_FALSE(connexion.Connecter(silencieux.Port, u"SPR", u"mot-de-passe-du-superviseur"));
    EXPECT_LT(TempsProcesseur() - processeur, std::chrono::milliseconds(150));
    EXPECT_TRUE(connexion.Injoignable());
    EXPECT_EQ(connexion.Refus(), u"Le serveur ne répond pas sur le port " + IntToStr(silencieux.Port) + u".");
    EXPECT_FALSE(connexion.Connectee());
}

} // namespace
