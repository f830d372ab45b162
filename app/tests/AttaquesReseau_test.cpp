// The real server executable under attack from the network, as unauthenticated peers on other
// loopback addresses: connections that never complete a frame, never log in, never read, send
// a byte per millisecond, or come beyond the ceiling, a flood of silent connections at the
// ceiling, passwords guessed from many addresses, a blacklist filled with bans; a UDP flood
// from one source and from many, a datagram packed with requests, host requests from a source
// that may be forged; logged-in clients holding the reception budget, and a logged-in client's
// 200 MiB frame. Meanwhile a legitimate client discovers the server, logs in, calls a service
// and uploads in time, the server's memory comes back after the large frame, and SIGTERM stops
// it in time.

#include "app/tests/ServeurReel.h"
#include "declarations/classes/ServicesClasses.h"
#include "server/core/tests/ClientBrutLogin.h"

#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <deque>
#include <random>
#include <thread>
#include <utility>
#include <zlib.h>

using namespace essai_reel;

namespace {

using Horloge = std::chrono::steady_clock;

double SecondesDepuis(Horloge::time_point ADebut) {
    return std::chrono::duration<double>(Horloge::now() - ADebut).count();
}

sockaddr_in AdresseAttaque(const char* AAdresse, uint16_t APort) {
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(APort);
    inet_pton(AF_INET, AAdresse, &a.sin_addr);
    return a;
}

// A connection to the server from another loopback address; -1 when it failed.
int ConnecterDepuis(const char* ASource, uint16_t APort, bool ANonBloquante = false) {
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_in source = AdresseAttaque(ASource, 0);
    const sockaddr_in serveur = AdresseAttaque("127.0.0.1", APort);
    if (bind(fd, reinterpret_cast<const sockaddr*>(&source), sizeof source) != 0 ||
        connect(fd, reinterpret_cast<const sockaddr*>(&serveur), sizeof serveur) != 0) {
        close(fd);
        return -1;
    }
    if (ANonBloquante) fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
    return fd;
}

int SocketUdpDepuis(const char* ASource) {
    const int fd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    const sockaddr_in source = AdresseAttaque(ASource, 0);
    bind(fd, reinterpret_cast<const sockaddr*>(&source), sizeof source);
    return fd;
}

// A client's presence request, as a flood sends it.
TBytes TrameDemandePresence() {
    TBytes demande{uint8_t(GP_Client), 0};
    demande.resize(12, 0);
    return essaitcp::Trame(CM_DEMANDER_PRESENCE, demande);
}

// The attacking threads told to stop and joined when the test ends, however it ends.
struct TFinAttaques {
    std::atomic<bool>& Fin;
    std::vector<std::thread*> Fils;
    ~TFinAttaques() {
        Fin = true;
        for (std::thread* f : Fils)
            if (f->joinable()) f->join();
    }
};

// Whether the server closed the connection within the delay (what it sends is read and
// dropped).
bool FermeeDans(int AFd, int ADelaiMs) {
    const auto fin = Horloge::now() + std::chrono::milliseconds(ADelaiMs);
    for (;;) {
        const int reste = int(std::chrono::duration_cast<std::chrono::milliseconds>(fin - Horloge::now()).count());
        if (reste <= 0) return false;
        pollfd p{AFd, POLLIN, 0};
        if (poll(&p, 1, reste) <= 0) continue;
        char b[4096];
        const ssize_t n = recv(AFd, b, sizeof b, 0);
        if (n == 0 || (n < 0 && errno != EAGAIN && errno != EINTR)) return true;
    }
}

class AttaquesReseau : public ServeurBoutEnBout {
protected:
    // What a legitimate client took: the seconds to discover the server, then to log in; -1
    // for a step that failed.
    struct TClientLegitime {
        double Decouverte = -1, Connexion = -1;
        TClientServeurEssai* Client = nullptr; // once logged in
    };
    // Discovers the server over UDP as a client does (asking again every half second), then
    // logs a new client in at the first try.
    TClientLegitime ClientLegitime() {
        TClientLegitime r;
        auto debut = Horloge::now();
        TDecouverteUdpBoutEnBout decouverte;
        if (!decouverte.Demander(PortUdp)) return r;
        auto demande = Horloge::now();
        if (!essaitcp::Attendre(
                [&] {
                    if (Horloge::now() - demande > std::chrono::milliseconds(500)) {
                        decouverte.DemanderServeursPresents(nullptr);
                        demande = Horloge::now();
                    }
                    return !decouverte.Serveurs.empty();
                },
                30))
            return r;
        r.Decouverte = SecondesDepuis(debut);
        debut = Horloge::now();
        TClientServeurEssai& client = NouveauClient();
        if (client.SeConnecter(u"SPR", FromUtf8(cMotDePasseBoutEnBout), DemandeModif) == AutoriseModif) {
            r.Connexion = SecondesDepuis(debut);
            r.Client = &client;
        }
        return r;
    }
};

// What comes back to a socket until nothing came for ADelaiMs: its bytes, the datagrams that
// carry a frame, and how many of those carry a host record.
struct TDatagrammesRecus {
    size_t Octets = 0, Datagrammes = 0, Hotes = 0, Tous = 0;
    // As the network carries them: each datagram in its IPv4 and UDP headers.
    size_t SurLeReseau() const { return Octets + 28 * Tous; }
};
TDatagrammesRecus RecevoirDatagrammes(int AFd, int ADelaiMs) {
    TDatagrammesRecus r;
    for (pollfd p{AFd, POLLIN, 0}; poll(&p, 1, ADelaiMs) > 0;) {
        uint8_t b[65536];
        const ssize_t n = recv(AFd, b, sizeof b, 0);
        if (n <= 0) continue;
        r.Octets += size_t(n);
        ++r.Tous;
        if (n <= 6) continue;
        ++r.Datagrammes;
        r.Hotes += essaitcp::LirePaquetEssai(b + 6, size_t(n) - 6).Id == CM_ENVOYER_HOST;
    }
    return r;
}

// Short deadlines and a ceiling of three, set in the settings file; newcomers are not spared.
class LimitesAttaques : public ServeurBoutEnBout {
protected:
    std::string ElementsConnexion() const override {
        return "<DelaiTrameNonAuthentifiee>1</DelaiTrameNonAuthentifiee><DelaiPremiereTrame>4</DelaiPremiereTrame>"
               "<DelaiLogin>8</DelaiLogin><NbMaxConnexionsNonAuthentifiees>3</NbMaxConnexionsNonAuthentifiees>"
               "<DelaiAvantRemplacement>0</DelaiAvantRemplacement>";
    }
};

// Sends a complete frame (a host request) and waits for the server's answer: the server has
// read it.
void EnvoyerTrameComplete(int AFd) {
    const TBytes trame = essaitcp::Trame(CM_DEMANDER_HOST);
    ASSERT_EQ(send(AFd, trame.data(), trame.size(), MSG_NOSIGNAL), ssize_t(trame.size()));
    pollfd p{AFd, POLLIN, 0};
    ASSERT_EQ(poll(&p, 1, 15000), 1);
    char b[4096];
    ASSERT_GT(recv(AFd, b, sizeof b, 0), 0);
}

// Kills the server should the test still wait at the deadline: a client's synchronous call
// waits for its answer as long as its connection lives, so a server that never reads the call
// would hold the test for ever; killed, the connection is lost and the call ends.
class TGardeServeur {
public:
    TGardeServeur(pid_t APid, std::chrono::seconds ADelai)
        : FFil([this, APid, ADelai] {
              const auto limite = Horloge::now() + ADelai;
              while (!FFin && Horloge::now() < limite) std::this_thread::sleep_for(std::chrono::milliseconds(50));
              if (!FFin) kill(APid, SIGKILL);
          }) {}
    ~TGardeServeur() {
        FFin = true;
        FFil.join();
    }

private:
    std::atomic<bool> FFin{false};
    std::thread FFil;
};

} // namespace

// At the ceiling a newcomer takes the place of the connection that has gone least far towards a
// log-in: first one that never completed a frame, then, with frames from all, the oldest of
// those without a host record; half a frame is closed at the frame's deadline, silence at the
// first frame's, a connection that does not log in at the log-in's. Each kind is journalled
// once, then counted.
TEST_F(LimitesAttaques, UnauthenticatedConnectionsMeetTheirDeadlinesAndTheirCeiling) {
    TProcessusServeurBoutEnBout serveur(Dossier);
    ASSERT_EQ(serveur.Ligne(), LigneEnService());
    const TBytes trame = essaitcp::Trame(CM_DEMANDER_HOST);
    const int ancien = ConnecterDepuis("127.0.0.2", PortTcp);
    const int hote = ConnecterDepuis("127.0.0.3", PortTcp);
    const int muet = ConnecterDepuis("127.0.0.4", PortTcp);
    ASSERT_GE(ancien, 0);
    ASSERT_GE(hote, 0);
    ASSERT_GE(muet, 0);
    EnvoyerTrameComplete(ancien);
    EnvoyerTrameComplete(hote);
    // A newcomer takes the silent one's place, and sends its frame.
    const int moitie = ConnecterDepuis("127.0.0.5", PortTcp);
    ASSERT_GE(moitie, 0);
    EXPECT_TRUE(FermeeDans(muet, 5000));
    EnvoyerTrameComplete(moitie);
    // Every one has sent a frame, one its host record too: the next takes the place of the
    // oldest of the others.
    {
        TypeEnvoiHostClient fiche;
        std::memset(static_cast<void*>(&fiche), 0, sizeof fiche);
        fiche.GenreProcess = GP_Client;
        fiche.GenreProduit = PVQ_TLX;
        const TBytes envoi = essaitcp::Trame(CM_ENVOYER_HOST, essaitcp::Octets(fiche));
        ASSERT_EQ(send(hote, envoi.data(), envoi.size(), MSG_NOSIGNAL), ssize_t(envoi.size()));
        pollfd p{hote, POLLIN, 0};
        ASSERT_EQ(poll(&p, 1, 15000), 1);
        char b[4096];
        ASSERT_GT(recv(hote, b, sizeof b, 0), 0);
    }
    const auto arrivee = Horloge::now();
    const int silencieux = ConnecterDepuis("127.0.0.6", PortTcp);
    ASSERT_GE(silencieux, 0);
    EXPECT_TRUE(FermeeDans(ancien, 5000));

    // The server counts its deadlines in whole milliseconds: one may end up to a millisecond
    // before the time measured here.
    constexpr double GrainHorloge = 0.002;
    const auto debut = Horloge::now();
    ASSERT_EQ(send(moitie, trame.data(), trame.size() / 2, 0), ssize_t(trame.size() / 2));
    ASSERT_TRUE(FermeeDans(moitie, 15000));
    EXPECT_GE(SecondesDepuis(debut), 1.0 - GrainHorloge);
    // The newcomer that sent nothing is closed at its first frame's deadline.
    ASSERT_TRUE(FermeeDans(silencieux, 15000));
    EXPECT_GE(SecondesDepuis(arrivee), 4.0 - GrainHorloge);
    ASSERT_TRUE(FermeeDans(hote, 15000));
    for (int fd : {ancien, hote, muet, moitie, silencieux}) close(fd);

    EXPECT_EQ(JournalCompte("\"Connexion fermée (remplacée)\""), 1u);
    EXPECT_EQ(JournalCompte("\"Connexion refusée (charge)\""), 0u);
    EXPECT_EQ(JournalCompte("\"Connexion fermée (trame incomplète)\""), 1u);
    EXPECT_EQ(JournalCompte("\"Connexion fermée (sans trame)\""), 1u);
    EXPECT_EQ(JournalCompte("\"Connexion fermée (sans connexion utilisateur)\""), 1u);
    EXPECT_EQ(serveur.Arreter(), 0);
    // The count of the others is written when the server stops.
    EXPECT_EQ(JournalCompte("\"Connexion fermée (remplacée) (résumé)\", \"1 de plus en "), 1u);
}

// After one 200 MiB frame of a logged-in client, the server's resident memory comes back to
// within 20 MiB of what it was.
TEST_F(AttaquesReseau, MemoryComesBackAfterAVeryLargeFrame) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer keeps freed memory on purpose";
#endif
    TProcessusServeurBoutEnBout serveur(Dossier);
    ASSERT_EQ(serveur.Ligne(), LigneEnService());
    TClientServeurEssai& client = NouveauClient();
    ASSERT_EQ(client.SeConnecter(u"SPR", FromUtf8(cMotDePasseBoutEnBout), DemandeModif), AutoriseModif);
    essaitcp::Traiter(20);
    const uint64_t avant = serveur.MemoireResidente();
    ASSERT_GT(avant, 0u);

    {
        // A message no handler knows, 200 MiB of incompressible bytes stored as they are, and
        // enciphered with the session key: the server reads, deciphers and inflates all of it.
        // 200 MiB on the wire, within the protocol's largest frame.
        constexpr size_t Taille = (size_t(200) << 20) - (size_t(64) << 10);
        TBytes paquet(15 + Taille);
        std::mt19937_64 alea(11);
        for (size_t i = 15; i + 8 <= paquet.size(); i += 8) {
            const uint64_t v = alea();
            std::memcpy(&paquet[i], &v, 8);
        }
        const TBytes entete = essaitcp::Paquet(0x50099, 0, GE_Unique, {});
        std::memcpy(paquet.data(), entete.data(), 11);
        const uint32_t longueur = uint32_t(Taille);
        std::memcpy(&paquet[11], &longueur, 4);
        uLongf taille = compressBound(uLong(paquet.size()));
        TBytes trame(6 + taille);
        ASSERT_EQ(compress2(trame.data() + 6, &taille, paquet.data(), uLong(paquet.size()), 0), Z_OK);
        TBytes().swap(paquet);
        trame.resize(6 + taille);
        trame[0] = trame[1] = 1;
        const int32_t corps = int32_t(taille);
        std::memcpy(&trame[2], &corps, 4);
        TCommunicationTcpServeur* tcp = client.Point.CommunicationTcp();
        uint32_t numero;
        TypeClientIP ligne;
        ASSERT_TRUE(tcp->TrouverClientConnecteDIdent(client.Connexion, numero, ligne));
        TBytes chiffree;
        TCommunicationIp::ChiffrerTrame(trame.data(), uint32_t(trame.size()), ligne.InfosFluxDonnees[SensEmission],
                                        chiffree);
        ASSERT_LE(chiffree.size(), TailleEnteteTrame + TailleMaxTrame);
        TBytes().swap(trame);
        // Written piece by piece as the socket takes them: no client queue would hold it.
        const auto limite = Horloge::now() + std::chrono::seconds(120);
        for (size_t envoye = 0; envoye < chiffree.size();) {
            ASSERT_LT(Horloge::now(), limite) << envoye << " bytes sent of " << chiffree.size();
            ASSERT_TRUE(ligne.SocketClient->Connecte()) << envoye << " bytes sent of " << chiffree.size();
            const int64_t n = ligne.SocketClient->Envoyer(chiffree.data() + envoye,
                                                          int64_t(std::min<size_t>(chiffree.size() - envoye, 60000)));
            if (n > 0)
                envoye += size_t(n);
            else
                QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 10);
        }
    }
    // Read to its end, the message is refused as unknown (and, being malformed, costs the
    // address its ban): it was all read.
    ASSERT_TRUE(essaitcp::Attendre([&] { return JournalContient("\"Blacklistage\""); }, 120))
        << "resident " << (serveur.MemoireResidente() >> 20) << " MiB; journal:\n" << Journal();
    uint64_t apres = serveur.MemoireResidente();
    const auto fin = Horloge::now() + std::chrono::seconds(10);
    while (apres > avant + (20u << 20) && Horloge::now() < fin) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        apres = serveur.MemoireResidente();
    }
    EXPECT_LE(apres, avant + (20u << 20)) << "before " << (avant >> 20) << " MiB, after " << (apres >> 20) << " MiB";
    Proxies.clear();
    Clients.clear();
    EXPECT_EQ(serveur.Arreter(), 0);
}

// Frames that strangers send a byte at a time cost the server about what they hold: 24
// connections from three addresses, each sending 5 KB frames a byte per millisecond before
// log-in, raise its resident memory by 16 MiB at most, and what they held is given back when
// they close; a legitimate client logs in meanwhile.
TEST_F(AttaquesReseau, FramesSentAByteAtATimeCostWhatTheyHold) {
    TProcessusServeurBoutEnBout serveur(Dossier);
    ASSERT_EQ(serveur.Ligne(), LigneEnService());
    // A first client's log-in, before the figure: what a session costs is not counted.
    TClientServeurEssai& premier = NouveauClient();
    ASSERT_EQ(premier.SeConnecter(u"SPR", FromUtf8(cMotDePasseBoutEnBout), DemandeModif), AutoriseModif);
    essaitcp::Traiter(20);
    const uint64_t avant = serveur.MemoireResidente();
    ASSERT_GT(avant, 0u);

    constexpr int Connexions = 24, Adresses = 3;
    // Two frames of about 5 KB each, back to back: 10 s of bytes, one per millisecond on each
    // connection.
    TBytes hote(5000 - 32);
    std::mt19937 alea(5);
    for (auto& o : hote) o = uint8_t(alea());
    TBytes trames = essaitcp::Trame(CM_ENVOYER_HOST, hote);
    trames.insert(trames.end(), trames.begin(), trames.end());
    std::atomic<bool> fin{false};
    std::atomic<size_t> envoyes{0};
    std::vector<int> fds;
    for (int i = 0; i < Connexions; ++i) {
        fds.push_back(ConnecterDepuis(("127.0.2." + std::to_string(i % Adresses + 1)).c_str(), PortTcp, true));
        ASSERT_GE(fds.back(), 0) << i;
    }
    std::thread lents([&] {
        for (size_t octet = 0; !fin && octet < trames.size(); ++octet) {
            for (int fd : fds) send(fd, &trames[octet], 1, MSG_NOSIGNAL);
            envoyes = octet + 1;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
    struct TFinLents {
        std::atomic<bool>& Fin;
        std::thread& Fil;
        std::vector<int>& Fds;
        ~TFinLents() {
            Fin = true;
            if (Fil.joinable()) Fil.join();
            for (int& fd : Fds)
                if (fd >= 0) close(std::exchange(fd, -1));
        }
    } finLents{fin, lents, fds};

    // The highest resident figure while the bytes come, read every 20 ms; a legitimate
    // client logs in halfway.
    uint64_t pointe = avant;
    const auto suivre = [&] { pointe = std::max(pointe, serveur.MemoireResidente()); };
    ASSERT_TRUE(essaitcp::Attendre([&] { suivre(); return envoyes >= trames.size() / 4; }, 60));
    TClientServeurEssai& client = NouveauClient();
    EXPECT_EQ(client.SeConnecter(u"SPR", FromUtf8(cMotDePasseBoutEnBout), DemandeModif), AutoriseModif);
    ASSERT_TRUE(essaitcp::Attendre([&] { suivre(); return envoyes == trames.size(); }, 120))
        << envoyes << " bytes sent on each connection";
    suivre();
    EXPECT_LE(pointe, avant + (16u << 20)) << "before " << (avant >> 20) << " MiB, peak " << (pointe >> 20) << " MiB";

    fin = true;
    lents.join();
    for (int& fd : fds) close(std::exchange(fd, -1));
    // The address sanitizer keeps freed memory on purpose: given back is measured without it.
#if !defined(__SANITIZE_ADDRESS__)
    uint64_t apres = serveur.MemoireResidente();
    const auto limite = Horloge::now() + std::chrono::seconds(10);
    while (apres > avant + (4u << 20) && Horloge::now() < limite) {
        essaitcp::Traiter(50);
        apres = serveur.MemoireResidente();
    }
    EXPECT_LE(apres, avant + (4u << 20)) << "before " << (avant >> 20) << " MiB, after " << (apres >> 20) << " MiB";
#endif
    Proxies.clear();
    Clients.clear();
    EXPECT_EQ(serveur.Arreter(), 0);
}

// While a connection never reads, eight send a byte per millisecond, one source floods UDP
// and a datagram packs many requests, a legitimate client still discovers the server, logs in
// and calls a service in time; SIGTERM stops the server in time, attacks going on.
TEST_F(AttaquesReseau, ALegitimateClientIsServedWhileTheServerIsAttacked) {
    TProcessusServeurBoutEnBout serveur(Dossier);
    ASSERT_EQ(serveur.Ligne(), LigneEnService());
    std::atomic<bool> fin{false};

    // Requests it never reads the answers of, as fast as the server takes them.
    std::thread sourd([&] {
        const int fd = ConnecterDepuis("127.0.0.2", PortTcp, true);
        TBytes demandes;
        for (int i = 0; i < 200; ++i) {
            const TBytes t = essaitcp::Trame(CM_DEMANDER_HOST);
            demandes.insert(demandes.end(), t.begin(), t.end());
        }
        while (!fin && fd >= 0)
            if (send(fd, demandes.data(), demandes.size(), MSG_NOSIGNAL) < 0 && errno != EAGAIN) break;
            else std::this_thread::sleep_for(std::chrono::microseconds(200));
        if (fd >= 0) close(fd);
    });
    // Eight frames of 62 KB, a byte per millisecond each.
    std::thread lents([&] {
        TBytes hote(62000);
        std::mt19937 alea(9);
        for (auto& o : hote) o = uint8_t(alea());
        const TBytes trame = essaitcp::Trame(CM_ENVOYER_HOST, hote);
        std::vector<int> fds;
        for (int i = 0; i < 8; ++i) fds.push_back(ConnecterDepuis(("127.0.1." + std::to_string(i + 1)).c_str(), PortTcp, true));
        for (size_t octet = 0; !fin && octet < trame.size(); ++octet) {
            for (int fd : fds)
                if (fd >= 0) send(fd, &trame[octet], 1, MSG_NOSIGNAL);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        for (int fd : fds)
            if (fd >= 0) close(fd);
    });
    // Presence requests from one source, 5,000 a second.
    std::thread inondation([&] {
        const int fd = SocketUdpDepuis("127.0.0.3");
        const sockaddr_in cible = AdresseAttaque("127.0.0.1", PortUdp);
        const TBytes trame = TrameDemandePresence();
        while (!fin) {
            for (int i = 0; i < 5; ++i)
                sendto(fd, trame.data(), trame.size(), 0, reinterpret_cast<const sockaddr*>(&cible), sizeof cible);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        close(fd);
    });
    const TFinAttaques finAttaques{fin, {&sourd, &lents, &inondation}};
    std::this_thread::sleep_for(std::chrono::milliseconds(500));

    // The legitimate client, within 20 s for all of it (discovery within 10 s).
    const auto debut = Horloge::now();
    const TClientLegitime legitime = ClientLegitime();
    ASSERT_GE(legitime.Decouverte, 0.0);
    ASSERT_LT(legitime.Decouverte, 10.0);
    ASSERT_GE(legitime.Connexion, 0.0);
    uint32_t cree = 0;
    JournalBase(*legitime.Client)->Creer(IBO_ImportSCO, cree);
    EXPECT_NE(cree, 0u);
    EXPECT_LT(SecondesDepuis(debut), 20.0);

    // A datagram of 500 host requests gets one answer.
    const int paquet = SocketUdpDepuis("127.0.0.4");
    const sockaddr_in cible = AdresseAttaque("127.0.0.1", PortUdp);
    TBytes demandes;
    for (int i = 0; i < 500; ++i) {
        const TBytes t = essaitcp::Trame(CM_DEMANDER_HOST);
        demandes.insert(demandes.end(), t.begin(), t.end());
    }
    ASSERT_LE(demandes.size(), size_t(TCommunicationUdp::TailleMaxDatagramme));
    sendto(paquet, demandes.data(), demandes.size(), 0, reinterpret_cast<const sockaddr*>(&cible), sizeof cible);
    const TDatagrammesRecus recus = RecevoirDatagrammes(paquet, 2000);
    close(paquet);
    EXPECT_EQ(recus.Hotes, 1u);
    EXPECT_LE(recus.Datagrammes, 2u); // and the host request the server sends a new peer

    Proxies.clear();
    Clients.clear();
    const auto arret = Horloge::now();
    EXPECT_EQ(serveur.Arreter(15000), 0);
    EXPECT_LT(SecondesDepuis(arret), 15.0);
    EXPECT_TRUE(JournalContient("\"Datagramme refusé (source)\""));
    EXPECT_TRUE(JournalContient("\"Lecture retenue (émission en attente)\""));
}

namespace {

// A ceiling of 64 connections that have not logged in.
class PlafondAttaques : public AttaquesReseau {
protected:
    std::string ElementsConnexion() const override {
        return "<NbMaxConnexionsNonAuthentifiees>64</NbMaxConnexionsNonAuthentifiees>";
    }
};

// A reception budget of 8 MiB, which a frame may hold 2 s without its bytes coming.
class BudgetAttaques : public AttaquesReseau {
protected:
    std::string ElementsConnexion() const override {
        return "<BudgetReceptionServeur>8388608</BudgetReceptionServeur><DelaiTrameReservee>2</DelaiTrameReservee>";
    }
};

} // namespace

// Connections that send nothing, eight from each of many addresses (below a ban), keep coming
// past the ceiling; a legitimate client still discovers the server and logs in within 2 s,
// each time (it takes well under a tenth of a second, sanitizers included).
TEST_F(PlafondAttaques, ALegitimateClientLogsInWhileSilentConnectionsFillTheCeiling) {
    TProcessusServeurBoutEnBout serveur(Dossier);
    ASSERT_EQ(serveur.Ligne(), LigneEnService());
    std::atomic<bool> fin{false};
    std::atomic<int> ouvertes{0};
    std::thread inondation([&] {
        std::deque<int> fds;
        for (int n = 0; !fin && n < 8 * 250; ++n) {
            const std::string source = "127.0.2." + std::to_string(n / 8 + 1);
            if (const int fd = ConnecterDepuis(source.c_str(), PortTcp); fd >= 0) {
                fds.push_back(fd);
                ++ouvertes;
            }
            // Those the server dropped long ago are let go.
            while (fds.size() > 200) {
                close(fds.front());
                fds.pop_front();
            }
            if (n >= 64) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        while (!fin) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        for (int fd : fds) close(fd);
    });
    const TFinAttaques finInondation{fin, {&inondation}};
    ASSERT_TRUE(essaitcp::Attendre([&] { return ouvertes >= 128; }, 30));

    for (int i = 0; i < 2; ++i) {
        const TClientLegitime legitime = ClientLegitime();
        EXPECT_GE(legitime.Decouverte, 0.0) << i;
        EXPECT_GE(legitime.Connexion, 0.0) << i;
        EXPECT_LT(legitime.Connexion, 2.0) << i;
    }
    Proxies.clear();
    Clients.clear();
    EXPECT_EQ(serveur.Arreter(), 0);
    EXPECT_TRUE(JournalContient("\"Connexion fermée (remplacée)\""));
}

// 400 addresses guess the super user's password, one guess each, 25 a second: the account's
// budget (10 at once, 10 a minute) is all that is examined, less than one a second over the run,
// and its owner, from the address it logged in from before, logs in every time meanwhile.
TEST_F(AttaquesReseau, GuessesFromManyAddressesShareTheAccountsBudgetAndTheOwnerAlwaysLogsIn) {
    TProcessusServeurBoutEnBout serveur(Dossier);
    ASSERT_EQ(serveur.Ligne(), LigneEnService());
    const String motDePasse = FromUtf8(cMotDePasseBoutEnBout);
    ASSERT_EQ(NouveauClient().SeConnecter(u"SPR", motDePasse, DemandeModif), AutoriseModif);
    constexpr int Devins = 400;
    size_t examinees = 0, refusees = 0, proprietaire = 0;
    const auto debut = Horloge::now();
    for (int i = 0; i < Devins; ++i) {
        // 25 guesses a second at most: the run is long enough for the bound to mean a rate.
        const auto tour = debut + std::chrono::milliseconds(40 * i);
        essaitcp::Attendre([&] { return Horloge::now() >= tour; }, 60);
        const std::string source =
            "127.0." + std::to_string(30 + i / 250) + "." + std::to_string(i % 250 + 1);
        TClientBrutLogin devin(PortTcp, source.c_str());
        ASSERT_TRUE(essaitcp::Attendre([&] { return devin.Connecte(); }, 10)) << source;
        const uint8_t r = devin.SAuthentifier(u"SPR", FromUtf8("devine-" + std::to_string(i)));
        examinees += r == MotDePasseIncorrect;
        refusees += r == ConnexionRefusee;
        if (i % 40 == 39)
            proprietaire += NouveauClient().SeConnecter(u"SPR", motDePasse, DemandeModif) == AutoriseModif;
    }
    const double duree = SecondesDepuis(debut);
    RecordProperty("examinees", std::to_string(examinees));
    RecordProperty("secondes", std::to_string(duree));
    EXPECT_EQ(examinees + refusees, size_t(Devins));
    // The bucket: 10 at once, one more every 6 s.
    EXPECT_LE(double(examinees), 10.0 + duree / 6.0 + 1.0) << examinees << " examined in " << duree << " s";
    EXPECT_LE(double(examinees) / duree, 1.0) << examinees << " examined in " << duree << " s";
    EXPECT_EQ(proprietaire, size_t(Devins / 40));
    Proxies.clear();
    Clients.clear();
    EXPECT_EQ(serveur.Arreter(), 0);
    EXPECT_TRUE(JournalContient("\"Authentification non examinée (compte)\""));
}

namespace {

// The account's budget of authentications switched off in the settings store: the log-ins of
// the super user from many fresh addresses below stand for as many users' own.
class SansBudgetCompteAttaques : public AttaquesReseau {
protected:
    void SetUp() override {
        AttaquesReseau::SetUp();
        const mode_t ancien = umask(077);
        std::ofstream(Dossier / "config" / "Veltrane" / "HKEY_LOCAL_MACHINE.xml")
            << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Registre><Cle Nom=\"Software\"><Cle "
               "Nom=\"Veltrane\">"
               "<Cle Nom=\"Reseau\"><Valeur Nom=\"NbMaxEchecsAuthentificationCompteParMinute\" "
               "Type=\"REG_DWORD\">0</Valeur></Cle></Cle></Cle></Registre>\n";
        umask(ancien);
    }
};

// Logs clients in from the address all at once: each step is sent by every one of them before
// any answer is awaited. How many were granted the status.
size_t ConnecterEnsemble(uint16_t APort, const char* AAdresse, size_t ANombre, const String& AMotDePasse) {
    std::vector<std::unique_ptr<TClientBrutLogin>> clients;
    for (size_t i = 0; i < ANombre; ++i)
        clients.push_back(std::make_unique<TClientBrutLogin>(APort, AAdresse));
    essaitcp::Attendre([&] {
        return std::all_of(clients.begin(), clients.end(),
                           [](const auto& c) { return c->Connecte() || c->Socket.Ferme; });
    });
    for (auto& c : clients) c->EnvoyerIdentification(u"SPR", AMotDePasse);
    std::vector<TClientBrutLogin*> suite;
    for (auto& c : clients)
        if (c->ReponseIdentification() == LoginOk) suite.push_back(c.get());
    for (TClientBrutLogin* c : suite) c->EnvoyerAuthentification();
    std::erase_if(suite, [](TClientBrutLogin* c) { return c->ReponseAuthentification() != LoginOk; });
    for (TClientBrutLogin* c : suite) c->EnvoyerLogin(DemandeModif);
    return size_t(std::count_if(suite.begin(), suite.end(),
                                [](TClientBrutLogin* c) { return c->ReponseLogin() == AutoriseModif; }));
}

} // namespace

// 4,100 connections from 410 addresses each send a host request, then a byte every half second
// (a frame completed now and then keeps them within every deadline), and come back when closed:
// they fill the ceiling of 4,096. Meanwhile at least 31 of 32 clients logging in one after the
// other are let in, each taking the place of a trickling connection, and so are 30 clients
// behind one address logging in all at once.
TEST_F(SansBudgetCompteAttaques, ClientsLogInWhileTricklingConnectionsFillTheCeiling) {
    TProcessusServeurBoutEnBout serveur(Dossier);
    ASSERT_EQ(serveur.Ligne(), LigneEnService());
    constexpr int Connexions = 4100, ParAdresse = 10;
    std::atomic<bool> fin{false};
    std::atomic<int> ouvertes{0};
    std::thread attaque([&] {
        const TBytes demande = essaitcp::Trame(CM_DEMANDER_HOST);
        struct TLente {
            std::string Source;
            int Fd = -1;
            size_t Octet = 0;
        };
        std::vector<TLente> lentes(Connexions);
        auto ouvrir = [&](TLente& ALente) {
            ALente.Fd = ConnecterDepuis(ALente.Source.c_str(), PortTcp, true);
            ALente.Octet = 0;
            if (ALente.Fd >= 0) send(ALente.Fd, demande.data(), demande.size(), MSG_NOSIGNAL);
        };
        for (int i = 0; i < Connexions && !fin; ++i) {
            const int adresse = i / ParAdresse;
            lentes[size_t(i)].Source =
                "127.0." + std::to_string(100 + adresse / 250) + "." + std::to_string(adresse % 250 + 1);
            ouvrir(lentes[size_t(i)]);
            ouvertes += lentes[size_t(i)].Fd >= 0;
        }
        while (!fin) {
            for (TLente& l : lentes) {
                if (fin) break;
                if (l.Fd < 0) continue;
                char b[4096];
                const ssize_t n = recv(l.Fd, b, sizeof b, MSG_DONTWAIT);
                if (n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK)) {
                    close(l.Fd);
                    ouvrir(l);
                    continue;
                }
                if (send(l.Fd, &demande[l.Octet % demande.size()], 1, MSG_NOSIGNAL) == 1) ++l.Octet;
            }
            for (int pas = 0; pas < 10 && !fin; ++pas)
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        for (TLente& l : lentes)
            if (l.Fd >= 0) close(l.Fd);
    });
    const TFinAttaques finAttaque{fin, {&attaque}};
    ASSERT_TRUE(essaitcp::Attendre([&] { return ouvertes >= Connexions; }, 240))
        << ouvertes << " connections";
    ASSERT_TRUE(essaitcp::Attendre([&] { return JournalContient("\"Connexion fermée (remplacée)\""); }, 60));
    // The attack settles: its connections are past the time newcomers are spared.
    const auto installee = Horloge::now() + std::chrono::seconds(3);
    essaitcp::Attendre([&] { return Horloge::now() >= installee; }, 10);

    const String motDePasse = FromUtf8(cMotDePasseBoutEnBout);
    size_t connectes = 0;
    double pire = 0;
    for (int i = 0; i < 32; ++i) {
        const auto debut = Horloge::now();
        TClientBrutLogin client(PortTcp, ("127.0.9." + std::to_string(i + 1)).c_str());
        if (!essaitcp::Attendre([&] { return client.Connecte() || client.Socket.Ferme; }, 10)) continue;
        connectes += client.SeConnecter(u"SPR", motDePasse) == AutoriseModif;
        pire = std::max(pire, SecondesDepuis(debut));
    }
    RecordProperty("connectes", std::to_string(connectes));
    RecordProperty("pire", std::to_string(pire));
    EXPECT_GE(connectes, 31u);
    const auto ensemble = Horloge::now();
    EXPECT_EQ(ConnecterEnsemble(PortTcp, "127.0.8.1", 30, motDePasse), 30u);
    RecordProperty("ensemble", std::to_string(SecondesDepuis(ensemble)));
    EXPECT_EQ(JournalCompte("\"Connexion refusée (charge)\""), 0u);
    fin = true;
    attaque.join();
    EXPECT_EQ(serveur.Arreter(), 0);
}

// 1,001 addresses banned, more than the blacklist's bound: the bans stay in force, and an
// address that is not banned is admitted and logs in.
TEST_F(AttaquesReseau, AnUnbannedNewcomerIsAdmittedWhenBansFillTheBlacklist) {
    TProcessusServeurBoutEnBout serveur(Dossier);
    ASSERT_EQ(serveur.Ligne(), LigneEnService());
    std::vector<int> fds;
    // A frame of an unknown version bans the address; a byte read after it finds the ban and
    // the connection closed.
    auto bannir = [&] {
        for (int fd : fds) {
            bool fermee = false;
            for (int essai = 0; !fermee && essai < 150; ++essai) {
                send(fd, "x", 1, MSG_NOSIGNAL);
                fermee = FermeeDans(fd, 200);
            }
            EXPECT_TRUE(fermee);
            close(fd);
        }
        fds.clear();
    };
    const uint8_t illisible[8] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    for (int i = 0; i < 1001; ++i) {
        const std::string source = "127.0." + std::to_string(10 + i / 250) + "." + std::to_string(i % 250 + 1);
        const int fd = ConnecterDepuis(source.c_str(), PortTcp);
        ASSERT_GE(fd, 0) << source;
        ASSERT_EQ(send(fd, illisible, sizeof illisible, MSG_NOSIGNAL), ssize_t(sizeof illisible));
        fds.push_back(fd);
        if (fds.size() == 100) bannir();
    }
    bannir();
    const int banni = ConnecterDepuis("127.0.10.1", PortTcp);
    EXPECT_TRUE(FermeeDans(banni, 5000));
    close(banni);

    const TClientLegitime legitime = ClientLegitime();
    EXPECT_GE(legitime.Decouverte, 0.0);
    EXPECT_GE(legitime.Connexion, 0.0);
    Proxies.clear();
    Clients.clear();
    EXPECT_EQ(serveur.Arreter(), 0);
}

// A host request from a source that has not proved its address gets no more bytes back than it
// sent; padded to the answer's size it gets the answer. Once a user logged in from an address,
// a bare request from there is answered as the protocol has it.
TEST_F(AttaquesReseau, AnUnprovedSourceGetsNoMoreBytesThanItSent) {
    TProcessusServeurBoutEnBout serveur(Dossier);
    ASSERT_EQ(serveur.Ligne(), LigneEnService());
    const sockaddr_in cible = AdresseAttaque("127.0.0.1", PortUdp);
    auto envoyer = [&](int AFd, const TBytes& AOctets) {
        ASSERT_EQ(sendto(AFd, AOctets.data(), AOctets.size(), 0, reinterpret_cast<const sockaddr*>(&cible), sizeof cible),
                  ssize_t(AOctets.size()));
    };
    const TBytes demande = essaitcp::Trame(CM_DEMANDER_HOST);
    const int usurpee = SocketUdpDepuis("127.0.0.5");
    envoyer(usurpee, demande);
    const TDatagrammesRecus nue = RecevoirDatagrammes(usurpee, 1000);
    EXPECT_LE(nue.Octets, demande.size());
    EXPECT_EQ(nue.Hotes, 0u);
    TBytes rembourree = demande;
    rembourree.resize(TCommunicationUdp::TailleDemandePresenceRembourree, 0);
    envoyer(usurpee, rembourree);
    const TDatagrammesRecus suite = RecevoirDatagrammes(usurpee, 1000);
    EXPECT_EQ(suite.Hotes, 1u);
    EXPECT_LE(nue.Octets + suite.Octets, demande.size() + rembourree.size());
    EXPECT_LE(nue.SurLeReseau() + suite.SurLeReseau(), demande.size() + rembourree.size() + 2 * 28);
    close(usurpee);

    const TClientLegitime legitime = ClientLegitime();
    ASSERT_GE(legitime.Connexion, 0.0);
    const int eprouvee = SocketUdpDepuis("127.0.0.1");
    envoyer(eprouvee, demande);
    const TDatagrammesRecus reponse = RecevoirDatagrammes(eprouvee, 1000);
    EXPECT_GT(reponse.Octets, demande.size());
    EXPECT_EQ(reponse.Hotes, 1u);
    close(eprouvee);
    Proxies.clear();
    Clients.clear();
    EXPECT_EQ(serveur.Arreter(), 0);
    EXPECT_TRUE(JournalContient("\"Réponse retenue (source non éprouvée)\""));
}

// Sixteen sources flood UDP, each past its own rate, together past what the security level's
// limiter alone takes each second: discovery is still answered within 2 s (at once, in fact).
TEST_F(AttaquesReseau, DiscoveryIsAnsweredWhileManySourcesFloodUdp) {
    TProcessusServeurBoutEnBout serveur(Dossier);
    ASSERT_EQ(serveur.Ligne(), LigneEnService());
    std::atomic<bool> fin{false};
    std::thread inondation([&] {
        std::vector<int> fds;
        for (int i = 1; i <= 16; ++i) fds.push_back(SocketUdpDepuis(("127.0.20." + std::to_string(i)).c_str()));
        const sockaddr_in cible = AdresseAttaque("127.0.0.1", PortUdp);
        const TBytes trame = TrameDemandePresence();
        while (!fin) {
            for (int fd : fds)
                sendto(fd, trame.data(), trame.size(), 0, reinterpret_cast<const sockaddr*>(&cible), sizeof cible);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        for (int fd : fds) close(fd);
    });
    const TFinAttaques finInondation{fin, {&inondation}};
    std::this_thread::sleep_for(std::chrono::seconds(1));

    for (int i = 0; i < 2; ++i) {
        const TClientLegitime legitime = ClientLegitime();
        EXPECT_GE(legitime.Decouverte, 0.0) << i;
        EXPECT_LT(legitime.Decouverte, 2.0) << i;
        EXPECT_GE(legitime.Connexion, 0.0) << i;
    }
    Proxies.clear();
    Clients.clear();
    EXPECT_EQ(serveur.Arreter(), 0);
    EXPECT_TRUE(JournalContient("\"Datagramme refusé (source)\""));
    EXPECT_FALSE(JournalContient("\"Datagramme refusé (saturation)\""));
}

// Six logged-in clients each announce a frame as large as a connection may hold and never
// complete it, filling the reception budget: a legitimate upload waits no longer than the
// deadline of a frame that stops coming (2 s; well short of the 30 s of the default, which a
// setting not taken would give), and completes.
TEST_F(BudgetAttaques, ALegitimateUploadIsReadWhileLoggedInClientsHoldTheReceptionBudget) {
    TProcessusServeurBoutEnBout serveur(Dossier);
    ASSERT_EQ(serveur.Ligne(), LigneEnService());
    TClientServeurEssai& legitime = NouveauClient();
    ASSERT_EQ(legitime.SeConnecter(u"SPR", FromUtf8(cMotDePasseBoutEnBout), DemandeModif), AutoriseModif);
    const uint32_t spr = legitime.IdentUtilisateur;
    for (int i = 0; i < 6; ++i) {
        TClientServeurEssai& porteur = NouveauClient();
        ASSERT_EQ(porteur.SeConnecter(u"SPR", FromUtf8(cMotDePasseBoutEnBout), DemandeConsult), AutoriseConsult) << i;
        uint32_t numero;
        TypeClientIP ligne;
        ASSERT_TRUE(porteur.Point.CommunicationTcp()->TrouverClientConnecteDIdent(porteur.Connexion, numero, ligne));
        TBytes debut(6 + 1000, 0x5A);
        debut[0] = 1;
        debut[1] = 2;
        const int32_t taille = (2 << 20) - 64; // a quarter of the budget: a connection's share
        std::memcpy(&debut[2], &taille, 4);
        ASSERT_EQ(ligne.SocketClient->Envoyer(debut.data(), int64_t(debut.size())), int64_t(debut.size()));
    }
    ASSERT_TRUE(essaitcp::Attendre([&] { return JournalContient("\"Lecture retenue (mémoire de réception)\""); }, 60))
        << Journal();

    // 3 MiB that do not compress, in pieces of 1 MiB.
    TBytes parametres(size_t(3) << 20);
    std::mt19937_64 alea(17);
    for (size_t i = 0; i + 8 <= parametres.size(); i += 8) {
        const uint64_t v = alea();
        std::memcpy(&parametres[i], &v, 8);
    }
    const auto debut = Horloge::now();
    TTransfertsBoutEnBout transferts(legitime);
    {
        const TGardeServeur garde(serveur.Pid(), std::chrono::seconds(60));
        EXPECT_EQ(MessageDuRefus(
                      [&] { transferts.Televerser(ParametresDe(spr), CompresserBoutEnBout(parametres)); }),
                  String());
    }
    const double duree = SecondesDepuis(debut);
    EXPECT_LT(duree, 2.0 + 8.0); // the deadline, and time enough to send 3 MiB
    EXPECT_TRUE(JournalContient("\"Connexion fermée (trame trop lente)\""));
    Proxies.clear();
    Clients.clear();
    EXPECT_EQ(serveur.Arreter(), 0);
}

namespace {

// A reception budget of 8 MiB, which a frame may hold for the default 30 s without its bytes
// coming.
class BudgetTenuAttaques : public AttaquesReseau {
protected:
    std::string ElementsConnexion() const override {
        return "<BudgetReceptionServeur>8388608</BudgetReceptionServeur>";
    }
};

} // namespace

// Six logged-in clients each announce a frame of a connection's share of the reception budget
// and never complete it: four hold all of it, two wait behind. A logged-in client's 100 KB order
// is read at once all the same, whether its bytes fill its frame (a piece of an upload) or
// compress to a few hundred (a class named with 100 KB of one letter, whose call inflates past
// 64 KiB when the budget has nothing left, within what its frame was let in with): each
// completes long before the holders' deadline ends their hold (30 s), while they still hold it.
TEST_F(BudgetTenuAttaques, ALoggedInClientsSmallOrderNeverWaitsBehindAnnouncedFrames) {
    TProcessusServeurBoutEnBout serveur(Dossier);
    ASSERT_EQ(serveur.Ligne(), LigneEnService());
    TClientServeurEssai& legitime = NouveauClient();
    ASSERT_EQ(legitime.SeConnecter(u"SPR", FromUtf8(cMotDePasseBoutEnBout), DemandeModif), AutoriseModif);
    const uint32_t spr = legitime.IdentUtilisateur;
    for (int i = 0; i < 6; ++i) {
        TClientServeurEssai& porteur = NouveauClient();
        ASSERT_EQ(porteur.SeConnecter(u"SPR", FromUtf8(cMotDePasseBoutEnBout), DemandeConsult),
                  AutoriseConsult)
            << i;
        uint32_t numero;
        TypeClientIP ligne;
        ASSERT_TRUE(
            porteur.Point.CommunicationTcp()->TrouverClientConnecteDIdent(porteur.Connexion, numero, ligne));
        TBytes debut(6 + 1000, 0x5A);
        debut[0] = 1;
        debut[1] = 2;
        const int32_t taille = (2 << 20) - 64; // a quarter of the budget: a connection's share
        std::memcpy(&debut[2], &taille, 4);
        ASSERT_EQ(ligne.SocketClient->Envoyer(debut.data(), int64_t(debut.size())), int64_t(debut.size()));
    }
    ASSERT_TRUE(
        essaitcp::Attendre([&] { return JournalContient("\"Lecture retenue (mémoire de réception)\""); }, 60))
        << Journal();

    // 100 KB that do not compress, sent as one piece of an upload.
    TBytes parametres(100 * 1000);
    std::mt19937_64 alea(19);
    for (size_t i = 0; i + 8 <= parametres.size(); i += 8) {
        const uint64_t v = alea();
        std::memcpy(&parametres[i], &v, 8);
    }
    auto debut = Horloge::now();
    TTransfertsBoutEnBout transferts(legitime);
    {
        const TGardeServeur garde(serveur.Pid(), std::chrono::seconds(60));
        EXPECT_EQ(MessageDuRefus(
                      [&] { transferts.Televerser(ParametresDe(spr), CompresserBoutEnBout(parametres)); }),
                  String());
    }
    double duree = SecondesDepuis(debut);
    RecordProperty("secondes", std::to_string(duree));
    EXPECT_LT(duree, 15.0);
    // A class named with 100 KB of one letter: its call's frame holds a few hundred bytes.
    const TGUID liste = ServiceDistant<IServiceBasePubliee>(legitime, TGUID{})->IdentifiantReseauBasePubliee();
    debut = Horloge::now();
    {
        const TGardeServeur garde(serveur.Pid(), std::chrono::seconds(60));
        uint32_t cree = 0;
        EXPECT_EQ(MessageDuRefus([&] {
                      ServiceDistant<IServiceClasse>(legitime, liste)->Creer(String(100 * 1000, u'a'), false, cree);
                  }),
                  String());
        EXPECT_NE(cree, 0u);
    }
    duree = SecondesDepuis(debut);
    RecordProperty("secondesLettre", std::to_string(duree));
    EXPECT_LT(duree, 15.0);
    EXPECT_FALSE(JournalContient("\"Connexion fermée (trame trop lente)\""))
        << "the holders held all the while";
    Proxies.clear();
    Clients.clear();
    EXPECT_EQ(serveur.Arreter(), 0);
}
