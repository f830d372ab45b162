// Whether a display answers: refused, refusing its client, accepting it, answering badly or
// never; a Wayland socket listening, missing or dead.

#include "platform/DisplayServers.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <fstream>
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
        // A time long enough for a loaded machine: an answer is waited for no longer than it takes.
        EXPECT_EQ(platform::XDisplayAnswers(serveur.affichage, 10000), c.Repond);
    }
}

// Servers that would hold a probe through the X client library: one that accepts and never
// answers (or never accepts: its queue full), one whose status is no status, one whose
// refusal announces a reason longer than what it sends. Each is told in the time, as no
// answer.
TEST(DisplayServers, AnXServerThatAnswersBadlyOrNeverIsNoDisplay) {
    {
        SocketX muet(true); // listens, never accepts
        ASSERT_FALSE(muet.affichage.empty());
        EXPECT_FALSE(platform::XDisplayAnswers(muet.affichage, 300));
        SocketX accepte(true);
        std::jthread fil([fd = accepte.fd] {
            const int client = accept(fd, nullptr, nullptr);
            std::array<char, 256> requete;
            while (client >= 0 && read(client, requete.data(), requete.size()) > 0) {
            }
            if (client >= 0) close(client);
        });
        EXPECT_FALSE(platform::XDisplayAnswers(accepte.affichage, 300));
    }
    std::vector<uint8_t> succes(40, 0);
    succes[0] = 1, succes[2] = 11, succes[6] = 8, succes[20] = 0xff, succes[21] = 0xff;
    std::vector<uint8_t> statut = succes;
    statut[0] = 7;
    const struct {
        const char* Nom;
        std::vector<uint8_t> Reponse;
    } cas[] = {
        {"a status byte of 7", statut},
        {"a status byte of 2 (more authentication)", {2, 0, 0, 0, 0, 0, 2, 0, 'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h'}},
        // Refused, "200 bytes of reason" announced, 3 sent, the connection kept open.
        {"a short reason", {0, 200, 11, 0, 0, 0, 50, 0, 'N', 'o', 'n'}},
        {"half a header", {1, 0, 11, 0}},
        {"a protocol other than 11", [&] {
             std::vector<uint8_t> r = succes;
             r[2] = 12;
             return r;
         }()},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Nom);
        SocketX serveur(true);
        ASSERT_FALSE(serveur.affichage.empty());
        std::jthread fil = ServeurX(serveur.fd, c.Reponse);
        EXPECT_FALSE(platform::XDisplayAnswers(serveur.affichage, 500));
    }
}

// The set-up request as the probe sends it: byte order, protocol 11.0, and the authority
// file's cookie for the display, each padded to four bytes.
TEST(DisplayServers, TheSetUpRequestCarriesTheCookieOfTheAuthorityFile) {
    SocketX serveur(true);
    ASSERT_FALSE(serveur.affichage.empty());
    const std::string numero = serveur.affichage.substr(serveur.affichage.find(':') + 1);
    char hote[256] = {};
    ASSERT_EQ(gethostname(hote, sizeof hote - 1), 0);
    const fs::path fichier = fs::path(::testing::TempDir()) / ("xauth-" + std::to_string(getpid()));
    {
        // An entry for another display, then the loopback's (the local host by its name).
        std::string octets;
        const auto champ = [&](const std::string& AValeur) {
            octets += char(AValeur.size() >> 8);
            octets += char(AValeur.size() & 0xFF);
            octets += AValeur;
        };
        for (const std::string& n : {std::string("99999"), numero}) {
            octets += std::string("\x01\x00", 2);
            champ(hote);
            champ(n);
            champ("MIT-MAGIC-COOKIE-1");
            champ(n == numero ? std::string(16, '\x2a') : std::string(16, '\x11'));
        }
        std::ofstream(fichier, std::ios::binary) << octets;
    }
    const char* ancien = std::getenv("XAUTHORITY");
    const std::string garde = ancien ? ancien : "";
    ::setenv("XAUTHORITY", fichier.c_str(), 1);
    std::string recue;
    std::jthread fil([fd = serveur.fd, &recue] {
        const int client = accept(fd, nullptr, nullptr);
        if (client < 0) return;
        std::array<char, 256> requete;
        const ssize_t n = read(client, requete.data(), requete.size());
        if (n > 0) recue.assign(requete.data(), size_t(n));
        const uint8_t reponse[8] = {1, 0, 11, 0, 0, 0, 0, 0};
        (void)!write(client, reponse, sizeof reponse);
        close(client);
    });
    EXPECT_TRUE(platform::XDisplayAnswers(serveur.affichage, 10000));
    fil.join();
    if (ancien)
        ::setenv("XAUTHORITY", garde.c_str(), 1);
    else
        ::unsetenv("XAUTHORITY");
    fs::remove(fichier);
    EXPECT_EQ(recue, std::string("l\0\x0b\0\0\0\x12\0\x10\0\0\0", 12) + "MIT-MAGIC-COOKIE-1" + std::string(2, '\0') +
                         std::string(16, '\x2a'));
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
