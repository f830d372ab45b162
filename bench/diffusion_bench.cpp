// A change broadcast to many clients of the real server executable, against references measured
// in the same run, one line per figure:
//
//  - the author's reply to a row created through the base's service with TLX_BENCH_CLIENTS
//    other clients connected (1,000 by default), each logged in and holding the published base,
//    against the same call to a second server where the author is alone, paced alike and made
//    in the same seconds (below);
//  - the time from the call until the change (its notification order) has reached the last of
//    those clients, against one thread doing, per recipient, AES-128-CBC and MD5 of the bytes
//    each client receives for a change (what the clients received during the changes, divided by
//    the changes and the recipients) and one write to a loopback connection.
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

#include <dirent.h>
#include <linux/tcp.h>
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

// The bytes received so far over every TCP socket of this process.
unsigned long long OctetsRecusTcp() {
    unsigned long long total = 0;
    DIR* dossier = opendir("/proc/self/fd");
    if (!dossier) return 0;
    while (const dirent* e = readdir(dossier)) {
        tcp_info info{};
        socklen_t taille = sizeof info;
        if (getsockopt(std::atoi(e->d_name), IPPROTO_TCP, TCP_INFO, &info, &taille) == 0 &&
            taille >= offsetof(tcp_info, tcpi_bytes_received) + sizeof info.tcpi_bytes_received)
            total += info.tcpi_bytes_received;
    }
    closedir(dossier);
    return total;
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
    TProcessusClients(const char* AExecutable, int ANombre, uint16_t APort) {
        int entree[2], sortie[2];
        if (pipe2(entree, O_CLOEXEC) != 0 || pipe2(sortie, O_CLOEXEC) != 0) throw Exception(u"pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, entree[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, sortie[1], STDOUT_FILENO);
        std::string exe = AExecutable, a1 = "--clients", a2 = std::to_string(ANombre), a3 = "--port",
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

// One thread: per recipient, a vector from the DRBG, AES-128-CBC (the key schedule made once per
// recipient) and MD5 of ATaille bytes, one write to its loopback connection. The best of AFois
// rounds, in seconds.
double TempsReferenceDiffusion(int ADestinataires, size_t ATaille, int AFois) {
    sockaddr_in a;
    const int ecoute = EcouteBoucleLocale(a, 4096);
    std::vector<int> emetteurs, recepteurs;
    for (int i = 0; i < ADestinataires; ++i) {
        const int fd = socket(AF_INET, SOCK_STREAM, 0);
        connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
        emetteurs.push_back(fd);
        recepteurs.push_back(accept(ecoute, nullptr, nullptr));
    }
    EVP_CIPHER* aes = EVP_CIPHER_fetch(nullptr, "AES-128-CBC", nullptr);
    EVP_MD* md5 = EVP_MD_fetch(nullptr, "MD5", nullptr);
    std::vector<EVP_CIPHER_CTX*> contextes;
    unsigned char cle[16] = {1, 2, 3}, vecteur[16] = {};
    for (int i = 0; i < ADestinataires; ++i) {
        contextes.push_back(EVP_CIPHER_CTX_new());
        EVP_EncryptInit_ex2(contextes.back(), aes, cle, vecteur, nullptr);
    }
    const std::vector<unsigned char> clair(ATaille, 'x');
    std::vector<unsigned char> sortie(ATaille + 16 + 40);
    std::vector<char> vidange(1 << 16);
    double meilleur = 1e9;
    for (int f = 0; f < AFois; ++f) {
        const auto debut = Horloge::now();
        for (int i = 0; i < ADestinataires; ++i) {
            unsigned char empreinte[16];
            int x = 0, y = 0;
            RAND_bytes(vecteur, sizeof vecteur);
            EVP_EncryptInit_ex2(contextes[size_t(i)], nullptr, nullptr, vecteur, nullptr);
            EVP_EncryptUpdate(contextes[size_t(i)], sortie.data() + 40, &x, clair.data(), int(clair.size()));
            EVP_EncryptFinal_ex(contextes[size_t(i)], sortie.data() + 40 + x, &y);
            EVP_Digest(clair.data(), clair.size(), empreinte, nullptr, md5, nullptr);
            std::memcpy(sortie.data() + 16, empreinte, 16);
            if (write(emetteurs[size_t(i)], sortie.data(), size_t(40 + x + y)) < 0) break;
        }
        meilleur = std::min(meilleur, Secondes(debut));
        for (int fd : recepteurs)
            while (recv(fd, vidange.data(), vidange.size(), MSG_DONTWAIT) > 0) {
            }
    }
    for (EVP_CIPHER_CTX* c : contextes) EVP_CIPHER_CTX_free(c);
    EVP_MD_free(md5);
    EVP_CIPHER_free(aes);
    for (int fd : emetteurs) close(fd);
    for (int fd : recepteurs) close(fd);
    close(ecoute);
    return meilleur;
}

int Executer(int argc, char** argv) {
    LeverLimiteFichiers(16384);
    TApplicationQt application(argc, argv);
    if (argc == 5 && std::strcmp(argv[1], "--clients") == 0)
        return ExecuterClients(std::atoi(argv[2]), uint16_t(std::atoi(argv[4])));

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

    const double reference = TempsReferenceDiffusion(nombre, parDestinataire, 20);
    std::printf("bytes written per recipient and change: %zu\n", parDestinataire);
    const double reponseAvec = Mediane(avecClients), reponseSeul = Mediane(seul);
    Ligne("author's reply, 1,000 clients connected (ms)", reponseAvec * 1e3, "ms", reponseSeul * 1e3,
          reponseAvec / reponseSeul, "<= 1.5");
    const double changement = Mediane(changements);
    Ligne("a change reaching the last of 1,000 clients (ms)", changement * 1e3, "ms", reference * 1e3,
          changement / reference, "<= 1.2");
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
