// A change broadcast to many clients of the real server executable, against references measured
// in the same run, one line per figure:
//
//  - the author's reply to a row created through the base's service with TLX_BENCH_CLIENTS
//    other clients connected (1,000 by default), each logged in and holding the published base,
//    against the same call with the author alone, paced alike (below);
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
// this machine); the calls alone are made once the clients have gone, each followed by a pause
// as long as the wait that followed the call of the same rank with clients. Calls made back to
// back are not the same call: the journal's fdatasync, most of a call, took 0.12-0.3 ms back to
// back and 0.6-0.8 ms after a 45 ms pause (2.9 ms for both in the disk's slower periods, when
// back to back took 4 ms), and the server's part before it 0.12 against 0.5 ms. Timed back to
// back before the clients connected, the reference was 0.5-0.7 ms against 1.3-1.6 ms for the calls
// with clients that waited for nothing else, and the ratio 3.4-11.8 in consecutive runs of one
// binary.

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
    const int ecoute = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(ecoute, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t n = sizeof a;
    getsockname(ecoute, reinterpret_cast<sockaddr*>(&a), &n);
    listen(ecoute, 4096);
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
    serveur.AttendreRepos();

    TClientBanc auteur(lieu.PortTcp);
    const TGUID liste = auteur.Service<IServiceBasePubliee>(TGUID{})->IdentifiantReseauBasePubliee();
    ComPtr<IServiceInformationBase> journal = auteur.Service<IServiceInformationBase>(liste);
    uint32_t cree = 0;
    const int fois = 40;
    // The calls with clients, each followed by the wait for its change, whose lengths go to
    // AAttentes; without clients, each call is followed by the pause APauses gives for its rank.
    auto appels = [&](std::vector<double>* AChangements, std::vector<TProcessusClients*> AProcessus,
                      std::vector<Horloge::duration>* AAttentes, const std::vector<Horloge::duration>& APauses) {
        std::vector<double> reponses;
        for (int i = 0; i < fois; ++i) {
            const int64_t t0 = MaintenantNs();
            journal->Creer(IBO_ImportSCO, cree);
            const auto reponse = Horloge::now();
            reponses.push_back(double(MaintenantNs() - t0) / 1e9);
            if (!AChangements) {
                if (size_t(i) < APauses.size()) std::this_thread::sleep_for(APauses[size_t(i)]);
                continue;
            }
            int64_t derniere = 0;
            size_t arrives = 0;
            for (TProcessusClients* p : AProcessus) p->Ecrire("attendre " + std::to_string(i + 1));
            for (TProcessusClients* p : AProcessus) {
                long long t = 0;
                size_t n = 0;
                std::sscanf(p->Lire().c_str(), "%lld %zu", &t, &n);
                derniere = std::max<int64_t>(derniere, t);
                arrives += n;
            }
            if (arrives < size_t(nombre))
                std::printf("change %d reached %zu clients of %d\n", i + 1, arrives, nombre);
            AChangements->push_back(double(derniere - t0) / 1e9);
            AAttentes->push_back(Horloge::now() - reponse);
        }
        return Mediane(reponses);
    };
    journal->Creer(IBO_ImportSCO, cree);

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
    std::vector<double> changements;
    std::vector<Horloge::duration> attentes;
    const double avecClients = appels(&changements, tous, &attentes, {});
    const int64_t ecrits = OctetsRecus(tous) - recusAvant;
    const size_t parDestinataire = size_t(std::max<int64_t>(1, ecrits / fois / std::max(1, nombre)));
    for (auto& e : enfants) e->Ecrire("fin");
    enfants.clear();

    // The author alone again once the server has taken the clients' leaving.
    serveur.AttendreRepos();
    journal->Creer(IBO_ImportSCO, cree);
    std::this_thread::sleep_for(attentes.empty() ? Horloge::duration{} : attentes.back());
    const double seul = appels(nullptr, {}, nullptr, attentes);

    const double reference = TempsReferenceDiffusion(nombre, parDestinataire, 20);
    std::printf("bytes written per recipient and change: %zu\n", parDestinataire);
    Ligne("author's reply, 1,000 clients connected (ms)", avecClients * 1e3, "ms", seul * 1e3, avecClients / seul,
          "<= 1.5");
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
