// Whether a display answers: refused, refusing its client, accepting it; a Wayland socket
// listening, missing or dead.

#include "platform/DisplayServers.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <thread>

namespace {

namespace fs = std::filesystem;

// A loopback TCP socket bound to a port the system draws (above 6000, the first X display's),
// listening or not; the X display name that reaches it.
struct SocketX {
    explicit SocketX(bool AEcoute) : fd(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t taille = sizeof a;
        if (bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || (AEcoute && listen(fd, 1) != 0) ||
            getsockname(fd, reinterpret_cast<sockaddr*>(&a), &taille) != 0)
            return;
        affichage = "127.0.0.1:" + std::to_string(ntohs(a.sin_port) - 6000);
    }
    ~SocketX() { close(fd); }
    int fd;
    std::string affichage;
};

// An X server that answers the first client's set-up with AReponse, then waits for it to go.
std::jthread ServeurX(int AEcoute, std::vector<uint8_t> AReponse) {
    return std::jthread([AEcoute, reponse = std::move(AReponse)] {
        const int client = accept(AEcoute, nullptr, nullptr);
        if (client < 0) return;
        std::array<char, 256> requete;
        if (read(client, requete.data(), requete.size()) > 0) (void)!write(client, reponse.data(), reponse.size());
        while (read(client, requete.data(), requete.size()) > 0) {
        }
        close(client);
    });
}

TEST(DisplayServers, AnXDisplayAnswersOnlyWhenItAcceptsTheClient) {
    {
        SocketX refus(false); // bound, not listening: the connection is refused
        ASSERT_FALSE(refus.affichage.empty());
        EXPECT_FALSE(platform::XDisplayAnswers(refus.affichage));
    }
    // The set-up reply's header: status, reason length, protocol 11.0, length of what follows in
    // 4-byte units; a success is followed by 32 bytes (no vendor, no format, no screen).
    const struct {
        const char* Nom;
        std::vector<uint8_t> Reponse;
        bool Repond;
    } cas[] = {
        {"refused", {0, 0, 11, 0, 0, 0, 0, 0}, false},
        {"accepted", [] {
             std::vector<uint8_t> r(40, 0);
             r[0] = 1, r[2] = 11, r[6] = 8;
             r[20] = 0xff, r[21] = 0xff; // the longest request, in units: nonzero
             return r;
         }(), true},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Nom);
        SocketX serveur(true);
        ASSERT_FALSE(serveur.affichage.empty());
        std::jthread fil = ServeurX(serveur.fd, c.Reponse);
        EXPECT_EQ(platform::XDisplayAnswers(serveur.affichage), c.Repond);
    }
}

TEST(DisplayServers, AWaylandDisplayAnswersWhenItsSocketListens) {
    const fs::path dossier = fs::path(::testing::TempDir()) / ("wayland-" + std::to_string(getpid()));
    fs::remove_all(dossier);
    fs::create_directories(dossier);
    auto lier = [&](const char* ANom, bool AEcoute) {
        const int s = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un a{};
        a.sun_family = AF_UNIX;
        std::strcpy(a.sun_path, (dossier / ANom).c_str());
        EXPECT_EQ(bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
        if (AEcoute) {
            EXPECT_EQ(listen(s, 1), 0);
        }
        return s;
    };
    const int vivant = lier("wayland-0", true), mort = lier("wayland-1", false);
    const struct {
        std::string Nom, Dossier;
        bool Repond;
    } cas[] = {
        {"wayland-0", dossier.string(), true},
        {(dossier / "wayland-0").string(), "", true}, // absolute: no runtime folder needed
        {"wayland-0", "", false},
        {"wayland-1", dossier.string(), false}, // a socket nobody listens on
        {"wayland-2", dossier.string(), false},
        {"", dossier.string(), false},
        {std::string(200, 'w'), dossier.string(), false}, // longer than a socket's path
    };
    for (const auto& c : cas) EXPECT_EQ(platform::WaylandDisplayAnswers(c.Nom, c.Dossier), c.Repond) << c.Nom;
    close(vivant);
    close(mort);
    fs::remove_all(dossier);
}

} // namespace
