// Accepted connections share one readiness descriptor per thread: events of one batch reach
// only the sockets still there, the readiness starts again after the last socket went, and a
// loop made again watches the sockets accepted under it.

#include "transport/SocketTcp.h"
#include "transport/tests/ClientEssai.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using essaitcp::Attendre;

// A plain client connected to the loopback port.
int ConnecterClientBrut(uint16_t APort) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(APort);
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// The accepted sockets, owned here until a handler destroys them.
struct TAcceptesEssai {
    void Accepter(TSocketTcp* ASocket) { Sockets.emplace_back(ASocket); }
    std::vector<std::unique_ptr<TSocketTcp>> Sockets;
};

// Each read destroys every accepted socket, the one read last.
struct TDestructeurSocketsEssai {
    TAcceptesEssai* Acceptes;
    int Lectures = 0;
    void Lire(TSocketTcp* ASocket) {
        ++Lectures;
        std::vector<std::unique_ptr<TSocketTcp>> tous = std::move(Acceptes->Sockets);
        Acceptes->Sockets.clear();
        for (auto& s : tous)
            if (s.get() != ASocket) s.reset();
        tous.clear();
    }
};

struct TLecteurSocketEssai {
    std::string Recu;
    void Lire(TSocketTcp* ASocket) {
        char octets[16];
        const int64_t n = ASocket->Recevoir(octets, sizeof octets);
        if (n > 0) Recu.append(octets, size_t(n));
    }
};

class SocketTcpAccepte : public essaitcp::AvecQt {};

// Two connections ready in the same turn, each read handler destroying the other socket: the
// second event of the batch names a socket that is gone and must not reach it. Both sockets
// gone inside the batch, a later connection is still read.
TEST_F(SocketTcpAccepte, UnSocketDetruitDansLeLotNeRecoitPlusRien) {
    TAcceptesEssai acceptes;
    auto serveur = CreerServeurSocketTcp();
    serveur->SurAcceptation = Methode<&TAcceptesEssai::Accepter>(&acceptes);
    ASSERT_TRUE(serveur->Ecouter(htonl(INADDR_LOOPBACK), 0));

    const int a = ConnecterClientBrut(serveur->Port()), b = ConnecterClientBrut(serveur->Port());
    ASSERT_GE(a, 0);
    ASSERT_GE(b, 0);
    ASSERT_TRUE(Attendre([&] { return acceptes.Sockets.size() == 2; }));

    TDestructeurSocketsEssai destructeur{&acceptes};
    for (auto& s : acceptes.Sockets) s->SurLecture = Methode<&TDestructeurSocketsEssai::Lire>(&destructeur);
    // Both readable before the loop looks at them: one batch brings both.
    ASSERT_EQ(::send(a, "x", 1, 0), 1);
    ASSERT_EQ(::send(b, "y", 1, 0), 1);
    ASSERT_TRUE(Attendre([&] { return destructeur.Lectures > 0; }));
    essaitcp::Traiter();
    EXPECT_EQ(destructeur.Lectures, 1);

    // A new connection after the last one went: its bytes are read.
    const int c = ConnecterClientBrut(serveur->Port());
    ASSERT_GE(c, 0);
    ASSERT_TRUE(Attendre([&] { return acceptes.Sockets.size() == 1; }));
    TLecteurSocketEssai lecteur;
    acceptes.Sockets[0]->SurLecture = Methode<&TLecteurSocketEssai::Lire>(&lecteur);
    ASSERT_EQ(::send(c, "abc", 3, 0), 3);
    EXPECT_TRUE(Attendre([&] { return lecteur.Recu == "abc"; }));

    acceptes.Sockets.clear();
    for (int fd : {a, b, c}) ::close(fd);
}

// A socket of a former loop still open when the application object is made again: a socket
// accepted under the new loop is read by it.
TEST_F(SocketTcpAccepte, UneNouvelleBoucleLitSesSockets) {
    TAcceptesEssai acceptes;
    auto serveur = CreerServeurSocketTcp();
    serveur->SurAcceptation = Methode<&TAcceptesEssai::Accepter>(&acceptes);
    ASSERT_TRUE(serveur->Ecouter(htonl(INADDR_LOOPBACK), 0));
    const int a = ConnecterClientBrut(serveur->Port());
    ASSERT_TRUE(Attendre([&] { return acceptes.Sockets.size() == 1; }));
    std::unique_ptr<TSocketTcp> ancien = std::move(acceptes.Sockets[0]);
    acceptes.Sockets.clear();
    serveur.reset();

    FQt.reset();
    FQt = std::make_unique<TApplicationQt>(argc, argv);
    serveur = CreerServeurSocketTcp();
    serveur->SurAcceptation = Methode<&TAcceptesEssai::Accepter>(&acceptes);
    ASSERT_TRUE(serveur->Ecouter(htonl(INADDR_LOOPBACK), 0));
    const int b = ConnecterClientBrut(serveur->Port());
    ASSERT_TRUE(Attendre([&] { return acceptes.Sockets.size() == 1; }));
    TLecteurSocketEssai lecteur;
    acceptes.Sockets[0]->SurLecture = Methode<&TLecteurSocketEssai::Lire>(&lecteur);
    ASSERT_EQ(::send(b, "neuf", 4, 0), 4);
    EXPECT_TRUE(Attendre([&] { return lecteur.Recu == "neuf"; }, 5));

    acceptes.Sockets.clear();
    ancien.reset();
    for (int fd : {a, b}) ::close(fd);
}

} // namespace
