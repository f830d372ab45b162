// The administration window's log-in to the server another process runs, while the program
// stops: a server that accepts the connection and never answers does not hold the stop for the
// log-in's whole delay.

#include "host/tests/ApplicationQtEssai.h"
#include "server/miseenservice/ConnexionAdministration.h"

#include <QTimer>

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <chrono>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// A loopback port whose connections the system accepts and nobody reads.
struct TPortMuet {
    TPortMuet() {
        Fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t taille = sizeof a;
        if (bind(Fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 && listen(Fd, 4) == 0 &&
            getsockname(Fd, reinterpret_cast<sockaddr*>(&a), &taille) == 0)
            Port = ntohs(a.sin_port);
    }
    ~TPortMuet() { close(Fd); }
    int Fd = -1;
    uint16_t Port = 0;
};

} // namespace

class ConnexionAdministration : public TAvecApplicationQt {};

TEST_F(ConnexionAdministration, TheProgramsStopEndsTheWaitForAServerThatDoesNotAnswer) {
    TPortMuet muet;
    ASSERT_NE(muet.Port, 0);
    // The stop comes while the log-in waits for the identification's answer.
    QTimer::singleShot(50, [this] { qt->Terminate(); });
    TConnexionAdministration connexion;
    const auto debut = std::chrono::steady_clock::now();
    EXPECT_FALSE(connexion.Connecter(muet.Port, u"SPR", u"mot-de-passe-du-superviseur"));
    // Ended by the stop, not by the log-in's own 20 s.
    EXPECT_LT(std::chrono::steady_clock::now() - debut, std::chrono::seconds(10));
    EXPECT_FALSE(connexion.Connectee());
}
