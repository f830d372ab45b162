// Accepted connections share one readiness descriptor per thread: events of one batch reach
// only the sockets still there, the readiness goes on after the last socket went, and a loop
// made again watches the sockets accepted under it. The listening socket hands over each
// connection with its peer's address, and pauses rather than stops when the process has no
// descriptor left.

#include "transport/SocketTcp.h"
#include "transport/tests/ClientEssai.h"

#include <arpa/inet.h>
#include <dirent.h>
#include <netinet/in.h>
#include <sys/resource.h>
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

struct TPerteSocketEssai {
    bool Perdue = false;
    void Perdre(TSocketTcp*) { Perdue = true; }
};

// The descriptors open in this process.
int DescripteursOuvertsEssai() {
    int n = 0;
    if (DIR* d = ::opendir("/proc/self/fd")) {
        while (::readdir(d)) ++n;
        ::closedir(d);
    }
    return n;
}

class SocketTcpAccepte : public essaitcp::AvecQt {};

// Connections one after another, each closed by the peer and then destroyed: the process
// holds no more descriptors after them than after the first, and each is read, its address
// the peer's own.
TEST_F(SocketTcpAccepte, ConnexionsSuccessivesSansDescripteurPerdu) {
    TAcceptesEssai acceptes;
    auto serveur = CreerServeurSocketTcp();
    serveur->SurAcceptation = Methode<&TAcceptesEssai::Accepter>(&acceptes);
    ASSERT_TRUE(serveur->Ecouter(htonl(INADDR_LOOPBACK), 0));
    ASSERT_NE(serveur->Port(), 0);
    int apresPremiere = 0;
    for (int i = 0; i < 5; ++i) {
        const int c = ConnecterClientBrut(serveur->Port());
        ASSERT_GE(c, 0);
        ASSERT_TRUE(Attendre([&] { return acceptes.Sockets.size() == 1; }));
        sockaddr_in local{};
        socklen_t n = sizeof local;
        ASSERT_EQ(::getsockname(c, reinterpret_cast<sockaddr*>(&local), &n), 0);
        const sockaddr_in distante = acceptes.Sockets[0]->AdresseDistante();
        EXPECT_EQ(distante.sin_family, AF_INET);
        EXPECT_EQ(distante.sin_addr.s_addr, htonl(INADDR_LOOPBACK));
        EXPECT_EQ(distante.sin_port, local.sin_port);

        TLecteurSocketEssai lecteur;
        acceptes.Sockets[0]->SurLecture = Methode<&TLecteurSocketEssai::Lire>(&lecteur);
        ASSERT_EQ(::send(c, "abc", 3, 0), 3);
        ASSERT_TRUE(Attendre([&] { return lecteur.Recu == "abc"; }));
        TPerteSocketEssai perte;
        acceptes.Sockets[0]->SurDeconnexion = Methode<&TPerteSocketEssai::Perdre>(&perte);
        ::close(c);
        ASSERT_TRUE(Attendre([&] { return perte.Perdue; }));
        acceptes.Sockets.clear();
        essaitcp::Traiter(2);
        if (i == 0) apresPremiere = DescripteursOuvertsEssai();
        else EXPECT_EQ(DescripteursOuvertsEssai(), apresPremiere) << "connexion " << i;
    }
}

// What an outgoing socket reports: reads counted, and read through (to the end) once asked.
struct TSortantEssai {
    int Lectures = 0, Pertes = 0, Erreurs = 0;
    bool LireTout = false;
    void Lire(TSocketTcp* ASocket) {
        ++Lectures;
        char octets[64];
        while (LireTout && ASocket->Recevoir(octets, sizeof octets) > 0) {}
    }
    void Perdre(TSocketTcp*) { ++Pertes; }
    void Erreur(TSocketTcp*, TypeErreurSocket, int32_t&) { ++Erreurs; }
};

// An outgoing connection reads straight from the system: what waits is announced exactly only
// after a read that filled what it was given (a large frame still comes in one pass), and the
// peer's close, met by a read, is one loss and no error.
TEST_F(SocketTcpAccepte, UnSocketSortantNAnnonceLaTailleQuApresUneLecturePleine) {
    TAcceptesEssai acceptes;
    auto serveur = CreerServeurSocketTcp();
    serveur->SurAcceptation = Methode<&TAcceptesEssai::Accepter>(&acceptes);
    ASSERT_TRUE(serveur->Ecouter(htonl(INADDR_LOOPBACK), 0));
    TSortantEssai etat;
    auto sortant = CreerSocketTcp();
    sortant->SurLecture = Methode<&TSortantEssai::Lire>(&etat);
    sortant->SurDeconnexion = Methode<&TSortantEssai::Perdre>(&etat);
    sortant->SurErreur = Methode<&TSortantEssai::Erreur>(&etat);
    sortant->Connecter(u"127.0.0.1", serveur->Port());
    ASSERT_TRUE(Attendre([&] { return acceptes.Sockets.size() == 1 && sortant->Connecte(); }));

    constexpr int64_t total = 40000;
    std::string envoye(size_t(total), '\0');
    for (size_t i = 0; i < envoye.size(); ++i) envoye[i] = char('a' + i % 23);
    int64_t pris = 0;
    ASSERT_TRUE(Attendre([&] {
        if (pris < total) {
            const int64_t n = acceptes.Sockets[0]->Envoyer(envoye.data() + pris, total - pris);
            if (n > 0) pris += n;
        }
        return pris == total && acceptes.Sockets[0]->OctetsEnAttenteEmission() == 0 && etat.Lectures > 0;
    }));
    essaitcp::Traiter(2);

    std::string recu(size_t(total), '\0');
    EXPECT_EQ(sortant->OctetsEnAttente(), LectureSansTaille);
    ASSERT_EQ(sortant->Recevoir(recu.data(), LectureSansTaille), LectureSansTaille);
    const int64_t reste = sortant->OctetsEnAttente();
    ASSERT_EQ(reste, total - LectureSansTaille);
    ASSERT_EQ(sortant->Recevoir(recu.data() + LectureSansTaille, reste), reste);
    EXPECT_EQ(recu, envoye);
    // All that was announced was taken: nothing is asked of the system before the next read.
    EXPECT_EQ(sortant->OctetsEnAttente(), LectureSansTaille);
    EXPECT_EQ(sortant->Recevoir(recu.data(), 16), 0);
    EXPECT_TRUE(sortant->Connecte());

    etat.LireTout = true;
    acceptes.Sockets.clear();
    ASSERT_TRUE(Attendre([&] { return etat.Pertes > 0; }));
    essaitcp::Traiter(3);
    EXPECT_EQ(etat.Pertes, 1);
    EXPECT_EQ(etat.Erreurs, 0);
    EXPECT_FALSE(sortant->Connecte());
}

// What the client has received so far, without waiting.
std::string RecuSansAttendreEssai(int AFd) {
    std::string recu;
    char octets[64];
    ssize_t n;
    while ((n = ::recv(AFd, octets, sizeof octets, MSG_DONTWAIT)) > 0) recu.append(octets, size_t(n));
    return recu;
}

// Replies held while another frame follows leave with the next reply, in order; Pousser, a turn
// of the loop and a close each send what is held; a held reply is never lost.
TEST_F(SocketTcpAccepte, LesReponsesRegroupeesPartentEnsembleEtJamaisNeSePerdent) {
    TAcceptesEssai acceptes;
    auto serveur = CreerServeurSocketTcp();
    serveur->SurAcceptation = Methode<&TAcceptesEssai::Accepter>(&acceptes);
    ASSERT_TRUE(serveur->Ecouter(htonl(INADDR_LOOPBACK), 0));
    const int c = ConnecterClientBrut(serveur->Port());
    ASSERT_GE(c, 0);
    ASSERT_TRUE(Attendre([&] { return acceptes.Sockets.size() == 1; }));
    TSocketTcp& s = *acceptes.Sockets[0];
    const auto recu = [&](const std::string& AAttendu) {
        std::string tout;
        return Attendre([&] {
            tout += RecuSansAttendreEssai(c);
            return tout.size() >= AAttendu.size();
        }, 5) && tout == AAttendu;
    };

    s.Regrouper(true);
    EXPECT_EQ(s.Envoyer("ab", 2), 2);
    EXPECT_EQ(s.Envoyer("cd", 2), 2);
    s.Pousser(); // while the frames go on, nothing leaves
    ::usleep(20000);
    EXPECT_EQ(RecuSansAttendreEssai(c), "");
    s.Regrouper(false);
    EXPECT_EQ(s.Envoyer("ef", 2), 2);
    EXPECT_TRUE(recu("abcdef"));

    // Held, then the frames end without a reply: Pousser sends them.
    s.Regrouper(true);
    s.Envoyer("g", 1);
    s.Regrouper(false);
    s.Pousser();
    EXPECT_TRUE(recu("g"));

    // A turn of the loop from inside the frames sends them.
    s.Regrouper(true);
    s.Envoyer("h", 1);
    essaitcp::Traiter(1);
    EXPECT_TRUE(recu("h"));

    // Held when the socket is closed: sent before the close.
    s.Envoyer("i", 1);
    s.Fermer();
    EXPECT_TRUE(recu("i"));
    char octet;
    EXPECT_TRUE(Attendre([&] { return ::recv(c, &octet, 1, MSG_DONTWAIT) == 0; }, 5));
    acceptes.Sockets.clear();
    ::close(c);
}

// A port taken by another listener is refused; once closed, the listener reports no port.
TEST_F(SocketTcpAccepte, EcouteSurUnPortPrisRefusee) {
    auto premier = CreerServeurSocketTcp();
    ASSERT_TRUE(premier->Ecouter(htonl(INADDR_LOOPBACK), 0));
    auto second = CreerServeurSocketTcp();
    EXPECT_FALSE(second->Ecouter(htonl(INADDR_LOOPBACK), premier->Port()));
    EXPECT_EQ(second->Port(), 0);
    premier->Fermer();
    EXPECT_EQ(premier->Port(), 0);
}

// No descriptor left when a client connects: accepting waits, then takes the connection once
// descriptors are free again (it does not stop for good).
TEST_F(SocketTcpAccepte, AcceptationRepriseApresManqueDeDescripteurs) {
    TAcceptesEssai acceptes;
    auto serveur = CreerServeurSocketTcp();
    serveur->SurAcceptation = Methode<&TAcceptesEssai::Accepter>(&acceptes);
    ASSERT_TRUE(serveur->Ecouter(htonl(INADDR_LOOPBACK), 0));
    rlimit avant;
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &avant), 0);
    const int c = ConnecterClientBrut(serveur->Port());
    ASSERT_GE(c, 0);
    // The lowest free number as the limit: no new descriptor can be made.
    const int libre = ::dup(0);
    ASSERT_GE(libre, 0);
    ::close(libre);
    rlimit serre = avant;
    serre.rlim_cur = rlim_t(libre);
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &serre), 0);
    essaitcp::Traiter(10);
    const size_t pendantLeManque = acceptes.Sockets.size();
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &avant), 0);
    EXPECT_EQ(pendantLeManque, 0u);
    EXPECT_TRUE(Attendre([&] { return acceptes.Sockets.size() == 1; }, 5));
    acceptes.Sockets.clear();
    ::close(c);
}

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
