// The real server executable under attack from the network, as unauthenticated peers on other
// loopback addresses: connections that never complete a frame, never log in, never read, send
// a byte per millisecond, or come beyond the ceiling; a UDP flood from one source and a
// datagram packed with requests; and a logged-in client's 200 MiB frame. Meanwhile a
// legitimate client discovers the server, logs in and calls a service in time, the server's
// memory comes back after the large frame, and SIGTERM stops it in time.

#include "app/tests/ServeurReel.h"

#include <arpa/inet.h>
#include <atomic>
#include <chrono>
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

class AttaquesReseau : public ServeurBoutEnBout {};

// Short deadlines and a ceiling of three, set in the settings file.
class LimitesAttaques : public ServeurBoutEnBout {
protected:
    std::string ElementsConnexion() const override {
        return "<DelaiTrameNonAuthentifiee>1</DelaiTrameNonAuthentifiee><DelaiLogin>3</DelaiLogin>"
               "<NbMaxConnexionsNonAuthentifiees>3</NbMaxConnexionsNonAuthentifiees>";
    }
};

} // namespace

// Half a frame is closed at the frame's deadline, silence at the log-in's; a connection past
// the ceiling is closed at once, and the refusals are journalled once, then counted.
TEST_F(LimitesAttaques, UnauthenticatedConnectionsMeetTheirDeadlinesAndTheirCeiling) {
    TProcessusServeurBoutEnBout serveur(Dossier);
    ASSERT_EQ(serveur.Ligne(), LigneEnService());
    const TBytes trame = essaitcp::Trame(CM_DEMANDER_HOST);
    const auto debut = Horloge::now();
    const int moitie = ConnecterDepuis("127.0.0.2", PortTcp);
    const int muet = ConnecterDepuis("127.0.0.3", PortTcp);
    const int troisieme = ConnecterDepuis("127.0.0.4", PortTcp);
    ASSERT_GE(moitie, 0);
    ASSERT_GE(muet, 0);
    ASSERT_GE(troisieme, 0);
    ASSERT_EQ(send(moitie, trame.data(), trame.size() / 2, 0), ssize_t(trame.size() / 2));
    // The three are the ceiling: the next ones are closed at once.
    for (const char* source : {"127.0.0.5", "127.0.0.6"}) {
        const int refuse = ConnecterDepuis(source, PortTcp);
        ASSERT_GE(refuse, 0);
        EXPECT_TRUE(FermeeDans(refuse, 5000)) << source;
        close(refuse);
    }

    ASSERT_TRUE(FermeeDans(moitie, 15000));
    const double trameFermee = SecondesDepuis(debut);
    EXPECT_GE(trameFermee, 1.0);
    ASSERT_TRUE(FermeeDans(muet, 15000));
    ASSERT_TRUE(FermeeDans(troisieme, 15000));
    const double loginFerme = SecondesDepuis(debut);
    EXPECT_GE(loginFerme, 3.0);
    EXPECT_LT(trameFermee, loginFerme);
    for (int fd : {moitie, muet, troisieme}) close(fd);

    // Below the ceiling again, a connection is taken.
    const int nouvelle = ConnecterDepuis("127.0.0.7", PortTcp);
    EXPECT_FALSE(FermeeDans(nouvelle, 500));
    close(nouvelle);

    EXPECT_EQ(JournalCompte("\"Connexion refusée (charge)\""), 1u);
    EXPECT_EQ(JournalCompte("\"Connexion fermée (trame incomplète)\""), 1u);
    EXPECT_EQ(JournalCompte("\"Connexion fermée (sans connexion utilisateur)\""), 1u);
    EXPECT_EQ(serveur.Arreter(), 0);
    // The count of the others is written when the server stops.
    EXPECT_EQ(JournalCompte("\"Connexion refusée (charge) (résumé)\", \"1 de plus en "), 1u);
    EXPECT_EQ(JournalCompte("\"Connexion fermée (sans connexion utilisateur) (résumé)\", \"1 de plus en "), 1u);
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
        const int fd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        const sockaddr_in source = AdresseAttaque("127.0.0.3", 0), cible = AdresseAttaque("127.0.0.1", PortUdp);
        bind(fd, reinterpret_cast<const sockaddr*>(&source), sizeof source);
        TBytes demande{uint8_t(GP_Client), 0};
        demande.resize(12, 0);
        const TBytes trame = essaitcp::Trame(CM_DEMANDER_PRESENCE, demande);
        while (!fin) {
            for (int i = 0; i < 5; ++i)
                sendto(fd, trame.data(), trame.size(), 0, reinterpret_cast<const sockaddr*>(&cible), sizeof cible);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        close(fd);
    });
    struct TFinAttaques {
        std::atomic<bool>& Fin;
        std::vector<std::thread*> Fils;
        ~TFinAttaques() {
            Fin = true;
            for (std::thread* f : Fils) f->join();
        }
    } finAttaques{fin, {&sourd, &lents, &inondation}};
    std::this_thread::sleep_for(std::chrono::milliseconds(500));

    // The legitimate client, within 20 s for all of it.
    const auto debut = Horloge::now();
    // As a client does, it asks again every half second until a server answers.
    TDecouverteUdpBoutEnBout decouverte;
    ASSERT_TRUE(decouverte.Demander(PortUdp));
    auto demande = Horloge::now();
    ASSERT_TRUE(essaitcp::Attendre(
        [&] {
            if (Horloge::now() - demande > std::chrono::milliseconds(500)) {
                decouverte.DemanderServeursPresents(nullptr);
                demande = Horloge::now();
            }
            return !decouverte.Serveurs.empty();
        },
        10));
    TClientServeurEssai& client = NouveauClient();
    ASSERT_EQ(client.SeConnecter(u"SPR", FromUtf8(cMotDePasseBoutEnBout), DemandeModif), AutoriseModif);
    uint32_t cree = 0;
    JournalBase(client)->Creer(IBO_ImportSCO, cree);
    EXPECT_NE(cree, 0u);
    EXPECT_LT(SecondesDepuis(debut), 20.0);

    // A datagram of 500 host requests gets one answer.
    const int paquet = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    const sockaddr_in source = AdresseAttaque("127.0.0.4", 0), cible = AdresseAttaque("127.0.0.1", PortUdp);
    bind(paquet, reinterpret_cast<const sockaddr*>(&source), sizeof source);
    TBytes demandes;
    for (int i = 0; i < 500; ++i) {
        const TBytes t = essaitcp::Trame(CM_DEMANDER_HOST);
        demandes.insert(demandes.end(), t.begin(), t.end());
    }
    ASSERT_LE(demandes.size(), size_t(TCommunicationUdp::TailleMaxDatagramme));
    sendto(paquet, demandes.data(), demandes.size(), 0, reinterpret_cast<const sockaddr*>(&cible), sizeof cible);
    size_t hotes = 0, datagrammes = 0;
    for (pollfd p{paquet, POLLIN, 0}; poll(&p, 1, 2000) > 0;) {
        uint8_t b[65536];
        const ssize_t n = recv(paquet, b, sizeof b, 0);
        if (n <= 6) continue;
        ++datagrammes;
        hotes += essaitcp::LirePaquetEssai(b + 6, size_t(n) - 6).Id == CM_ENVOYER_HOST;
    }
    close(paquet);
    EXPECT_EQ(hotes, 1u);
    EXPECT_LE(datagrammes, 2u); // and the host request the server sends a new peer

    Proxies.clear();
    Clients.clear();
    const auto arret = Horloge::now();
    EXPECT_EQ(serveur.Arreter(15000), 0);
    EXPECT_LT(SecondesDepuis(arret), 15.0);
    EXPECT_TRUE(JournalContient("\"Datagramme refusé (source)\""));
    EXPECT_TRUE(JournalContient("\"Lecture retenue (émission en attente)\""));
}
