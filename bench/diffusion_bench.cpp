// A change broadcast to many clients of the real server executable, against references measured
// in the same run, one line per figure:
//
//  - the author's reply to a row created through the base's service with TLX_BENCH_CLIENTS
//    other clients connected (1,000 by default), each logged in and holding the published base,
//    against the same call to a second server where the author is alone, paced alike and made
//    in the same seconds (below);
//  - the time from the call until the change (its notification order) has reached the last of
//    those clients, against one thread doing per recipient what the frame format asks for the
//    frames a change brings it (the request's start and end notices and the change's order, the
//    latter's size from the bytes the clients received during the changes): for each frame a
//    vector from the secure generator, AES-128-CBC under the recipient's kept key schedule, the
//    MD5 of its clear bytes and its headers, then one write of the three to a loopback
//    connection whose peer waits for it in another process, as a client does (as many processes
//    as hold the clients). Its line also gives the same work without the writes. An earlier
//    reference enciphered and digested each recipient's bytes of a change as one block, with one
//    vector, and wrote to connections nobody waited on: about 2.4 times cheaper than this work.
//
// The other clients live in TLX_BENCH_PROCESSUS processes (4 by default): this executable run
// with "--clients N --port P". Each logs its clients in, opens the published base for each, says
// "pret" and then answers "attendre K" with the latest arrival time (steady clock, which every
// process shares) of the K-th notification over its clients and how many got it, and "octets"
// with the bytes its connections have received so far (the kernel's count of each TCP socket:
// the server writes with send, which the process's write counters do not see). Files go to a
// folder of $TMPDIR (else /tmp), removed at the end.
//
// Pacing. Each call with clients comes after the wait for the previous change (20 to 45 ms on
// this machine). The calls alone go to a second server, started the same way, where the author
// is alone: blocks of 10 calls alone alternate with blocks of 10 calls with clients, each call
// alone followed by a pause as long as the wait that followed the call of the same rank in the
// block with clients just made. Calls made back to back are not the same call: the journal's
// fdatasync, most of a call, took 0.12-0.3 ms back to back and 0.6-0.8 ms after a 45 ms pause
// (in the disk's slower periods 4 ms back to back and 2.9 ms after the pause), and the server's
// part before it 0.12 against 0.5 ms. Timed back to back before the clients connected, the
// reference was 0.5-0.7 ms against 1.3-1.6 ms for the calls with clients that waited for
// nothing else, and the ratio 3.4-11.8 in consecutive runs of one binary. The disk's periods
// also change within seconds: with the calls alone made as one series after the calls with
// clients, the reference was 1.4 ms in one run and 4.2 ms in the next, and a run's two series
// could fall in different periods (1.45 ms alone against 3.35 ms with clients); the blocks put
// both in the same seconds.

#include "bench/ServeurBanc.h"
#include "bench/OctetsRecusBanc.h"

#include <fcntl.h>
#include <sys/epoll.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace {

constexpr const char* kNomNotification = "TNotificationsReseau";

int64_t MaintenantNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Horloge::now().time_since_epoch()).count();
}

// One client of a child process, which notes when each notification arrives.
class TClientDiffusion {
public:
    explicit TClientDiffusion(uint16_t APort) : Banc(APort, DemandeConsult) {
        Banc.Client.Point.CommunicationTcp()->SurTraitementOrdreReseauAutorise =
            Methode<&TClientDiffusion::Autoriser>(this);
        // Opening the published base's stream makes the connection one that receives changes.
        ComPtr<IInterlocuteur> i = Banc.Interlocuteur();
        TCommandeDemanderInfosFlux ouverture(i.get(), std::make_unique<TInfosProductionFluxNetBase>());
        if (!Banc.Client.EnvoyerOrdre(ouverture)) throw Exception(u"ouverture refusée");
        TCommandeSignalerTransfertFluxTermine fin(i.get(), ouverture.IdentTransfert(), true);
        Banc.Client.EnvoyerOrdre(fin);
    }
    bool Autoriser(int32_t, const String& ANomOrdre, int32_t, int32_t) {
        if (ANomOrdre == FromAscii(kNomNotification)) Arrivees.push_back(MaintenantNs());
        return false;
    }
    TClientBanc Banc;
    std::vector<int64_t> Arrivees;
};

std::string LigneEntree() {
    std::string ligne;
    char c;
    while (read(STDIN_FILENO, &c, 1) == 1 && c != '\n') ligne += c;
    return ligne;
}

int ExecuterClients(int ANombre, uint16_t APort) {
    std::vector<std::unique_ptr<TClientDiffusion>> clients;
    for (int i = 0; i < ANombre; ++i) clients.push_back(std::make_unique<TClientDiffusion>(APort));
    std::printf("pret\n");
    std::fflush(stdout);
    for (;;) {
        pollfd p{STDIN_FILENO, POLLIN, 0};
        if (poll(&p, 1, 0) > 0) {
            const std::string commande = LigneEntree();
            if (commande == "octets") {
                std::printf("%llu\n", OctetsRecusTcp());
                std::fflush(stdout);
                continue;
            }
            if (commande.rfind("attendre ", 0) != 0) return 0;
            const size_t k = size_t(std::atoi(commande.c_str() + 9));
            const auto fin = Horloge::now() + std::chrono::seconds(10);
            auto arrives = [&] {
                return size_t(std::count_if(clients.begin(), clients.end(),
                                            [&](const auto& c) { return c->Arrivees.size() >= k; }));
            };
            while (arrives() < clients.size() && Horloge::now() < fin)
                QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
            int64_t derniere = 0;
            for (const auto& c : clients)
                if (c->Arrivees.size() >= k) derniere = std::max(derniere, c->Arrivees[k - 1]);
            std::printf("%lld %zu\n", static_cast<long long>(derniere), arrives());
            std::fflush(stdout);
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
    }
}

// A child process of clients, spoken to through pipes.
class TProcessusClients {
public:
    TProcessusClients(const char* AExecutable, int ANombre, uint16_t APort, const char* AMode = "--clients") {
        int entree[2], sortie[2];
        if (pipe2(entree, O_CLOEXEC) != 0 || pipe2(sortie, O_CLOEXEC) != 0) throw Exception(u"pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, entree[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, sortie[1], STDOUT_FILENO);
        std::string exe = AExecutable, a1 = AMode, a2 = std::to_string(ANombre), a3 = "--port",
                    a4 = std::to_string(APort);
        char* argv[] = {exe.data(), a1.data(), a2.data(), a3.data(), a4.data(), nullptr};
        if (posix_spawn(&FPid, exe.c_str(), &actions, nullptr, argv, environ) != 0) FPid = -1;
        posix_spawn_file_actions_destroy(&actions);
        close(entree[0]);
        close(sortie[1]);
        FEcriture = entree[1];
        FLecture = sortie[0];
    }
    ~TProcessusClients() {
        if (FEcriture >= 0) close(FEcriture);
        if (FPid > 0) waitpid(FPid, nullptr, 0);
        if (FLecture >= 0) close(FLecture);
    }
    void Ecrire(const std::string& ALigne) {
        const std::string l = ALigne + "\n";
        if (write(FEcriture, l.data(), l.size()) < 0) throw Exception(u"write");
    }
    std::string Lire() {
        std::string ligne;
        char c;
        while (read(FLecture, &c, 1) == 1 && c != '\n') ligne += c;
        return ligne;
    }

private:
    pid_t FPid = -1;
    int FEcriture = -1, FLecture = -1;
};

// The bytes the clients of every process have received so far.
int64_t OctetsRecus(const std::vector<TProcessusClients*>& AProcessus) {
    for (TProcessusClients* p : AProcessus) p->Ecrire("octets");
    int64_t total = 0;
    for (TProcessusClients* p : AProcessus) total += std::atoll(p->Lire().c_str());
    return total;
}

// The peers of the reference: ANombre loopback connections to APort, each read as it comes, in
// a process of their own waiting on them in one epoll set, as a client process waits on its
// connections (this executable run with "--recepteurs N --port P"); says "pret" once connected,
// ends when its standard input does.
int ExecuterRecepteurs(int ANombre, uint16_t APort) {
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(APort);
    const int scrutateur = epoll_create1(EPOLL_CLOEXEC);
    std::vector<int> fds;
    for (int i = 0; i < ANombre; ++i) {
        const int fd = socket(AF_INET, SOCK_STREAM, 0);
        if (connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) return 1;
        fcntl(fd, F_SETFL, O_NONBLOCK);
        epoll_event e{EPOLLIN, {}};
        e.data.fd = fd;
        epoll_ctl(scrutateur, EPOLL_CTL_ADD, fd, &e);
        fds.push_back(fd);
    }
    epoll_event e{EPOLLIN, {}};
    e.data.fd = STDIN_FILENO;
    epoll_ctl(scrutateur, EPOLL_CTL_ADD, STDIN_FILENO, &e);
    std::printf("pret\n");
    std::fflush(stdout);
    std::vector<char> vidange(1 << 16);
    epoll_event evenements[256];
    for (;;) {
        const int n = epoll_wait(scrutateur, evenements, 256, -1);
        for (int i = 0; i < n; ++i) {
            if (evenements[i].data.fd == STDIN_FILENO) return 0;
            while (recv(evenements[i].data.fd, vidange.data(), vidange.size(), 0) > 0) {
            }
        }
    }
}

// The reference of a change reaching every client: one thread doing for each recipient the
// work the frame format asks for the frames a change brings it (ATailles, their clear sizes:
// the request's start and end notices and the change's order), each with a vector of its own
// from the secure generator, AES-128-CBC under the recipient's key (its schedule made once per
// recipient), the MD5 digest of its clear bytes and its headers, then one write of them all to
// the recipient's loopback connection, whose peer waits for it in another process as a client
// does (ARecepteurs processes, as many as the clients live in). The best of AFois rounds, in
// seconds; ACrypto gets the same rounds' best without the writes.
double TempsReferenceDiffusion(int ADestinataires, int ARecepteurs, const std::vector<size_t>& ATailles, int AFois,
                               double& ACrypto) {
    sockaddr_in a;
    const int ecoute = EcouteBoucleLocale(a, 4096);
    std::vector<std::unique_ptr<TProcessusClients>> recepteurs;
    for (int i = 0; i < ARecepteurs; ++i)
        recepteurs.push_back(std::make_unique<TProcessusClients>(
            "/proc/self/exe", ADestinataires / ARecepteurs + (i < ADestinataires % ARecepteurs ? 1 : 0), ntohs(a.sin_port),
            "--recepteurs"));
    std::vector<int> emetteurs;
    for (int i = 0; i < ADestinataires; ++i) {
        const int fd = accept(ecoute, nullptr, nullptr);
        const int un = 1;
        setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &un, sizeof un);
        emetteurs.push_back(fd);
    }
    for (auto& r : recepteurs)
        if (r->Lire() != "pret") throw Exception(u"un processus de réception n'a pas pu se connecter");
    EVP_CIPHER* aes = EVP_CIPHER_fetch(nullptr, "AES-128-CBC", nullptr);
    EVP_MD* md5 = EVP_MD_fetch(nullptr, "MD5", nullptr);
    std::vector<EVP_CIPHER_CTX*> contextes;
    unsigned char cle[16] = {1, 2, 3}, vecteur[16] = {};
    for (int i = 0; i < ADestinataires; ++i) {
        cle[15] = uint8_t(i);
        contextes.push_back(EVP_CIPHER_CTX_new());
        EVP_EncryptInit_ex2(contextes.back(), aes, cle, vecteur, nullptr);
    }
    std::vector<std::vector<unsigned char>> clairs;
    size_t total = 0;
    for (size_t taille : ATailles) {
        clairs.emplace_back(taille, 'x');
        total += 6 + 40 + (taille | 15) + 1;
    }
    std::vector<unsigned char> sortie(total);
    double meilleur = 1e9, meilleurCrypto = 1e9;
    for (int f = 0; f < 2 * AFois; ++f) {
        // Rounds with the writes and without them, in turn.
        const bool ecrire = f % 2 == 0;
        const auto debut = Horloge::now();
        for (int i = 0; i < ADestinataires; ++i) {
            size_t p = 0;
            for (const auto& clair : clairs) {
                unsigned char* trame = sortie.data() + p;
                int x = 0, y = 0;
                RAND_bytes(vecteur, sizeof vecteur);
                EVP_EncryptInit_ex2(contextes[size_t(i)], nullptr, nullptr, vecteur, nullptr);
                EVP_EncryptUpdate(contextes[size_t(i)], trame + 46, &x, clair.data(), int(clair.size()));
                EVP_EncryptFinal_ex(contextes[size_t(i)], trame + 46 + x, &y);
                EVP_Digest(clair.data(), clair.size(), trame + 22, nullptr, md5, nullptr);
                const int32_t bloc = 40 + x + y, taille = int32_t(clair.size());
                trame[0] = 1;
                trame[1] = 2;
                std::memcpy(trame + 2, &bloc, 4);
                std::memcpy(trame + 6, vecteur, 16);
                std::memcpy(trame + 38, &bloc, 4);
                std::memcpy(trame + 42, &taille, 4);
                p += 6 + size_t(bloc);
            }
            if (ecrire && write(emetteurs[size_t(i)], sortie.data(), p) < 0) break;
        }
        (ecrire ? meilleur : meilleurCrypto) = std::min(ecrire ? meilleur : meilleurCrypto, Secondes(debut));
        // The peers read everything before the next round.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ACrypto = meilleurCrypto;
    for (EVP_CIPHER_CTX* c : contextes) EVP_CIPHER_CTX_free(c);
    EVP_MD_free(md5);
    EVP_CIPHER_free(aes);
    recepteurs.clear();
    for (int fd : emetteurs) close(fd);
    close(ecoute);
    return meilleur;
}

int Executer(int argc, char** argv) {
    LeverLimiteFichiers(16384);
    TApplicationQt application(argc, argv);
    if (argc == 5 && std::strcmp(argv[1], "--clients") == 0)
        return ExecuterClients(std::atoi(argv[2]), uint16_t(std::atoi(argv[4])));
    if (argc == 5 && std::strcmp(argv[1], "--recepteurs") == 0)
        return ExecuterRecepteurs(std::atoi(argv[2]), uint16_t(std::atoi(argv[4])));

    LigneConditions("at the start");
    const char* nombreTexte = std::getenv("TLX_BENCH_CLIENTS");
    const int nombre = nombreTexte ? std::atoi(nombreTexte) : 1000;
    const char* processusTexte = std::getenv("TLX_BENCH_PROCESSUS");
    const int processus = std::max(1, processusTexte ? std::atoi(processusTexte) : 4);
    const char* tmp = std::getenv("TMPDIR");
    TDossierBanc lieu(fs::path(tmp ? tmp : "/tmp") / ("tlx-bench-diffusion-" + std::to_string(getpid())), false);
    {
        TServeurBanc premier(lieu.Dossier);
        if (premier.Ligne().empty()) throw Exception(u"le serveur ne démarre pas");
    }
    TServeurBanc serveur(lieu.Dossier);
    if (serveur.Ligne().empty()) throw Exception(u"le serveur ne démarre pas");
    // The server where the author stays alone.
    TDossierBanc lieuSeul(fs::path(tmp ? tmp : "/tmp") / ("tlx-bench-diffusion-seul-" + std::to_string(getpid())), false);
    {
        TServeurBanc premier(lieuSeul.Dossier);
        if (premier.Ligne().empty()) throw Exception(u"le serveur ne démarre pas");
    }
    TServeurBanc serveurSeul(lieuSeul.Dossier);
    if (serveurSeul.Ligne().empty()) throw Exception(u"le serveur ne démarre pas");
    serveur.AttendreRepos();
    serveurSeul.AttendreRepos();

    TClientBanc auteur(lieu.PortTcp), auteurSeul(lieuSeul.PortTcp);
    auto journalDe = [](TClientBanc& AAuteur) {
        const TGUID liste = AAuteur.Service<IServiceBasePubliee>(TGUID{})->IdentifiantReseauBasePubliee();
        return AAuteur.Service<IServiceInformationBase>(liste);
    };
    ComPtr<IServiceInformationBase> journal = journalDe(auteur), journalSeul = journalDe(auteurSeul);
    uint32_t cree = 0;
    const int fois = 40, parBloc = 10;
    // One call, in seconds.
    auto appel = [&](IServiceInformationBase* AJournal) {
        const int64_t t0 = MaintenantNs();
        AJournal->Creer(IBO_ImportSCO, cree);
        return double(MaintenantNs() - t0) / 1e9;
    };
    journal->Creer(IBO_ImportSCO, cree);
    journalSeul->Creer(IBO_ImportSCO, cree);

    const auto debutConnexions = Horloge::now();
    std::vector<std::unique_ptr<TProcessusClients>> enfants;
    for (int i = 0; i < processus; ++i)
        enfants.push_back(std::make_unique<TProcessusClients>(
            "/proc/self/exe", nombre / processus + (i < nombre % processus ? 1 : 0), lieu.PortTcp));
    std::vector<TProcessusClients*> tous;
    for (auto& e : enfants) {
        if (e->Lire() != "pret") throw Exception(u"un processus de clients n'a pas pu se connecter");
        tous.push_back(e.get());
    }
    std::printf("%d clients logged in, holding the published base, in %.1f s\n", nombre, Secondes(debutConnexions));
    std::fflush(stdout);
    serveur.AttendreRepos();

    const int64_t recusAvant = OctetsRecus(tous);
    std::vector<double> avecClients, seul, changements;
    for (int bloc = 0; bloc < fois / parBloc; ++bloc) {
        // Calls with clients, each followed by the wait for its change to reach every client.
        std::vector<Horloge::duration> attentes;
        for (int j = 0; j < parBloc; ++j) {
            const int i = bloc * parBloc + j;
            const int64_t t0 = MaintenantNs();
            avecClients.push_back(appel(journal.get()));
            const auto reponse = Horloge::now();
            int64_t derniere = 0;
            size_t arrives = 0;
            for (TProcessusClients* p : tous) p->Ecrire("attendre " + std::to_string(i + 1));
            for (TProcessusClients* p : tous) {
                long long t = 0;
                size_t n = 0;
                std::sscanf(p->Lire().c_str(), "%lld %zu", &t, &n);
                derniere = std::max<int64_t>(derniere, t);
                arrives += n;
            }
            if (arrives < size_t(nombre))
                std::printf("change %d reached %zu clients of %d\n", i + 1, arrives, nombre);
            changements.push_back(double(derniere - t0) / 1e9);
            attentes.push_back(Horloge::now() - reponse);
        }
        // The same calls alone, each followed by as long a pause.
        for (const Horloge::duration& pause : attentes) {
            seul.push_back(appel(journalSeul.get()));
            std::this_thread::sleep_for(pause);
        }
    }
    const int64_t ecrits = OctetsRecus(tous) - recusAvant;
    const size_t parDestinataire = size_t(std::max<int64_t>(1, ecrits / fois / std::max(1, nombre)));
    for (auto& e : enfants) e->Ecrire("fin");
    enfants.clear();

    // The frames a change brings each client: its request's start and end notices (a 4-byte
    // payload in a packet of stored zlib blocks: 36 clear bytes, 94 on the wire) and the
    // change's order, whose clear size is what remains of the bytes each client received per
    // change (a block pads its clear bytes by 1 to 16: 8 taken off).
    constexpr size_t clairNotice = 36, filNotice = 6 + 40 + ((clairNotice | 15) + 1);
    const size_t filOrdre = parDestinataire > 2 * filNotice + 46 + 8 ? parDestinataire - 2 * filNotice : 46 + 16;
    const std::vector<size_t> tailles{clairNotice, filOrdre - 46 - 8, clairNotice};
    double crypto = 0;
    const double reference = TempsReferenceDiffusion(nombre, processus, tailles, 20, crypto);
    std::printf("bytes written per recipient and change: %zu; the reference: %.3f ms, %.3f ms of it without the "
                "writes\n",
                parDestinataire, reference * 1e3, crypto * 1e3);
    const double reponseAvec = Mediane(avecClients), reponseSeul = Mediane(seul);
    Ligne("author's reply, 1,000 clients connected (ms)", reponseAvec * 1e3, "ms", reponseSeul * 1e3,
          reponseAvec / reponseSeul, "<= 1.5");
    const double changement = Mediane(changements);
    Ligne("a change reaching the last of 1,000 clients (ms)", changement * 1e3, "ms", reference * 1e3,
          changement / reference, "<= 1.2");
    LigneConditions("at the end");
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    try {
        return Executer(argc, argv);
    } catch (const Exception& e) {
        std::fprintf(stderr, "%s\n", ToUtf8(e.Message()).c_str());
        return 1;
    }
}
