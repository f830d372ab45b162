// The real server executable against references measured in the same run, one line per figure:
// the figure, its reference, their ratio and the goal.
//
//  - the resident memory of an empty server once idle (a server of its own) and once it let go
//    of its start's code, against 36 MiB, with its anonymous part and its part mapped from files
//    printed (so after the load too);
//  - start-up with a base of TLX_BENCH_LIGNES rows (1,000,000 by default, about 100 MB) in its
//    base-information log, against reading the file, in rounds (the median ratio); the resident
//    memory after that load, against the file's size, and the load's peak; the stop, against
//    reading the file;
//  - server CPU per log-in (TLX_BENCH_LOGINS of them, then the program ends; 200 by default, and
//    the program goes on) (host record, identification, challenge, enciphered framing, log-in,
//    disconnection; the sum of the server's threads' run times), against the server CPU of a
//    TLS 1.3 handshake with an ECDSA P-256 certificate and an X25519 key exchange on loopback
//    (OpenSSL, in this process; the group pinned on both sides, since the machine's default
//    order may put a slower one first);
//  - a base download in raw pieces and an upload (from the first piece to the base in service),
//    against AES-128-CBC and MD5 on the same bytes on one core, each in TLX_BENCH_TOURS rounds
//    (3 by default) with its reference measured after it; and, reported, the upload of the
//    base as it was before the server aligned its user copies;
//  - the opening of a compressed download (the base deflated whole), against the goal's 0.3 s,
//    its stream inflated and compared with the raw one; and the longest wait of another
//    logged-in client's committing call made meanwhile (a row created through the base's
//    service, by a second process, this executable started with --appelant), against the
//    longest of the same calls while the server is idle (goal <= 10 ms);
//  - the commit round trip of a row created through the base's service (TLX_BENCH_COMMITS of
//    them, 200 by default), against the floor of a commit on this machine: the same exchange
//    over loopback TCP, an append of the same number of bytes in the same folder and its
//    fdatasync, with no work; both measured in alternate rounds; with the server's and the
//    client's CPU per commit, and a plain append and fdatasync for the record; and, reported,
//    the same floor with its fdatasync handed to a kept thread (the cost of its two wake-ups,
//    which a commit syncing beside its other work would pay first).
//
// Each ratio is printed with its spread over the repetitions (the lowest and the highest), and
// each figure's line ends with the load average and the processors the bench ran on (the server
// inherits them). The empty server's lines say how many blocks of the executable's code it holds
// past the head the recorded code order lays out (the list is stale when that share grows); the
// calls that commit beside the compressed openings, and the commits, print the disk's sync time.
// The program fails (status 1) when the server does not end in order at its stop.
//
// The base is made by a first run of the server, given its rows, then read once more by the
// server and saved at its stop: the base the figures run on is the one the server keeps.
//
// Clients are made of the project's client-side classes, in this process; the server runs in
// its own: the executable built beside, or the one TLX_BENCH_SERVEUR names (an older build, to
// compare). Files go to a folder of $TMPDIR (else /tmp), removed at the end.

#include "bench/ServeurBanc.h"
#include "storage/tests/TailleJournalEssai.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <openssl/ec.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

#include <condition_variable>
#include <mutex>
#include <netinet/tcp.h>
#include <optional>
#include <sys/epoll.h>
#include <zlib.h>

namespace {

// The best of three reads of the whole file into memory.
double TempsLecture(const fs::path& AChemin) {
    double meilleur = 1e9;
    for (int i = 0; i < 3; ++i) {
        const auto debut = Horloge::now();
        const TBytes octets = LireFichier(AChemin);
        meilleur = std::min(meilleur, Secondes(debut));
    }
    return meilleur;
}

// The resident pages of the server's own executable, in MiB, by what its segments hold, from
// /proc/<pid>/smaps: the first read-only one (headers, dynamic symbols, relocations), the code,
// the read-only data (constants, unwind tables), and the data the loader relocated or the
// program wrote (vtables, type descriptors: private copies, anonymous).
struct TPagesExecutable {
    double Tables = 0, Code = 0, Constantes = 0, Relogees = 0;
};
TPagesExecutable PagesExecutable(pid_t APid) {
    std::ifstream f("/proc/" + std::to_string(APid) + "/smaps");
    const std::string exe = fs::read_symlink("/proc/" + std::to_string(APid) + "/exe").string();
    TPagesExecutable pages;
    double* courant = nullptr;
    std::string ligne;
    while (std::getline(f, ligne)) {
        std::istringstream champs(ligne);
        std::string premier, droits, decalage, peripherique, noeud, chemin;
        champs >> premier;
        if (premier.empty()) continue;
        if (premier.back() != ':') {
            champs >> droits >> decalage >> peripherique >> noeud >> chemin;
            courant = nullptr;
            if (chemin != exe) continue;
            if (droits.find('x') != std::string::npos) courant = &pages.Code;
            else if (droits.find('w') != std::string::npos) courant = &pages.Relogees;
            else if (std::stoull(decalage, nullptr, 16) == 0) courant = &pages.Tables;
            else courant = &pages.Constantes;
        } else if (courant && premier == "Rss:") {
            double kib = 0;
            champs >> kib;
            *courant += kib / 1024;
        } else if (courant == &pages.Constantes && premier == "Anonymous:") {
            // The relocated data, made read-only once relocated, is a read-only mapping of its own.
            double kib = 0;
            champs >> kib;
            if (kib > 0) {
                pages.Constantes -= kib / 1024;
                pages.Relogees += kib / 1024;
            }
        }
    }
    return pages;
}
void ImprimerPagesExecutable(pid_t APid) {
    const TPagesExecutable pages = PagesExecutable(APid);
    std::printf("the executable: %.1f MiB headers, dynamic symbols and relocations, %.1f MiB code, %.1f MiB read-only "
                "data, %.1f MiB relocated or written data\n",
                pages.Tables, pages.Code, pages.Constantes, pages.Relogees);
}

// The head of the executable's code that the recorded order lays out (app/ordre-code-serveur.txt):
// its link-time bounds, from the symbols the link script puts around it; {0, 0} without them.
std::pair<uint64_t, uint64_t> TeteCodeOrdonne(const std::string& AExecutable) {
    uint64_t debut = 0, fin = 0;
    if (FILE* nm = popen(("nm '" + AExecutable + "' 2>/dev/null").c_str(), "r")) {
        char ligne[4096];
        while (std::fgets(ligne, sizeof ligne, nm)) {
            unsigned long long valeur = 0;
            char type = 0, nom[4096];
            if (std::sscanf(ligne, "%llx %c %4095s", &valeur, &type, nom) != 3) continue;
            if (std::strcmp(nom, "__tlx_debut_code_ordonne") == 0) debut = valeur;
            if (std::strcmp(nom, "__tlx_fin_code_ordonne") == 0) fin = valeur;
        }
        pclose(nm);
    }
    return fin > debut ? std::pair{debut, fin} : std::pair<uint64_t, uint64_t>{0, 0};
}

// The blocks of 64 KiB of the executable's code that the process APid holds (the kernel maps code
// a block around each page it faults in, so each block is about one fault), and those of them past
// the head that the recorded order lays out: functions new since the list was recorded, or named
// otherwise, lie there. A share that grows says the list is stale: scripts/code-order records it
// again.
void ImprimerBlocsCodeHorsTete(pid_t APid) {
    const std::string exe = fs::read_symlink("/proc/" + std::to_string(APid) + "/exe").string();
    const auto [debutTete, finTete] = TeteCodeOrdonne(exe);
    std::ifstream cartes("/proc/" + std::to_string(APid) + "/maps");
    const int pages = open(("/proc/" + std::to_string(APid) + "/pagemap").c_str(), O_RDONLY);
    if (pages < 0) return;
    uint64_t base = 0;
    bool baseVue = false;
    int blocs = 0, horsTete = 0;
    std::string ligne;
    while (std::getline(cartes, ligne)) {
        unsigned long long debut = 0, fin = 0, decalage = 0;
        char droits[8] = {}, chemin[4096] = {};
        if (std::sscanf(ligne.c_str(), "%llx-%llx %7s %llx %*s %*s %4095s", &debut, &fin, droits, &decalage, chemin) < 4 ||
            exe != chemin)
            continue;
        // A position-independent executable's first segment is its link address 0.
        if (!baseVue && decalage == 0) {
            base = debut;
            baseVue = true;
        }
        if (!std::strchr(droits, 'x')) continue;
        constexpr uint64_t bloc = 64 * 1024, page = 4096;
        for (uint64_t b = debut & ~(bloc - 1); b < fin; b += bloc) {
            bool present = false;
            for (uint64_t a = std::max<uint64_t>(b, debut); a < std::min<uint64_t>(b + bloc, fin) && !present; a += page) {
                uint64_t entree = 0;
                if (pread(pages, &entree, sizeof entree, off_t(a / page * sizeof entree)) == sizeof entree)
                    present = (entree >> 63) & 1;
            }
            if (!present) continue;
            ++blocs;
            const uint64_t lien = base && b >= base ? b - base : b;
            if (finTete && (lien + bloc <= debutTete || lien >= finTete)) ++horsTete;
        }
    }
    close(pages);
    if (!finTete)
        std::printf("the executable's code: %d blocks of 64 KiB resident; no ordered head (its code is not ordered)\n",
                    blocs);
    else
        std::printf("the executable's code: %d blocks of 64 KiB resident, %d of them past the ordered head of %.1f MiB "
                    "(%.0f %%; the list is stale when that share grows: scripts/code-order)\n",
                    blocs, horsTete, double(finTete - debutTete) / 1048576, blocs ? 100.0 * horsTete / blocs : 0.0);
}

// The CPU time of this process's threads so far, in nanoseconds.
int64_t TempsCpuProcessus() {
    timespec t;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return int64_t(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// The CPU time of the calling thread so far, in nanoseconds.
int64_t TempsCpuFil() {
    timespec t;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return int64_t(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// AES-128-CBC of the bytes then their MD5 digest, in 1 MiB blocks on this thread.
double TempsAesMd5(const TBytes& AOctets) {
    EVP_CIPHER* aes = EVP_CIPHER_fetch(nullptr, "AES-128-CBC", nullptr);
    EVP_MD* md5 = EVP_MD_fetch(nullptr, "MD5", nullptr);
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    const unsigned char cle[16] = {1, 2, 3}, vecteur[16] = {};
    TBytes sortie(TailleMaxMorceauFlux + 32);
    unsigned char empreinte[16];
    double meilleur = 1e9;
    for (int i = 0; i < 3; ++i) {
        const auto debut = Horloge::now();
        for (size_t p = 0; p < AOctets.size(); p += TailleMaxMorceauFlux) {
            const int n = int(std::min<size_t>(TailleMaxMorceauFlux, AOctets.size() - p));
            int a = 0, b = 0;
            EVP_EncryptInit_ex2(ctx, aes, cle, vecteur, nullptr);
            EVP_EncryptUpdate(ctx, sortie.data(), &a, AOctets.data() + p, n);
            EVP_EncryptFinal_ex(ctx, sortie.data() + a, &b);
            EVP_Digest(AOctets.data() + p, size_t(n), empreinte, nullptr, md5, nullptr);
        }
        meilleur = std::min(meilleur, Secondes(debut));
    }
    EVP_CIPHER_CTX_free(ctx);
    EVP_MD_free(md5);
    EVP_CIPHER_free(aes);
    return meilleur;
}

// The server CPU of one TLS 1.3 handshake with an ECDSA P-256 certificate and an X25519 key
// exchange over loopback: a server thread accepts and shakes hands AFois times, its CPU time
// measured by the thread. The group is pinned on both sides: left to the system's settings, the
// first group offered may be P-384, which costs several times as much.
double CpuPoigneeTls(int AFois) {
    EVP_PKEY* cle = EVP_EC_gen("P-256");
    X509* certificat = X509_new();
    ASN1_INTEGER_set(X509_get_serialNumber(certificat), 1);
    X509_gmtime_adj(X509_getm_notBefore(certificat), 0);
    X509_gmtime_adj(X509_getm_notAfter(certificat), 3600);
    X509_set_pubkey(certificat, cle);
    X509_NAME_add_entry_by_txt(X509_get_subject_name(certificat), "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("banc"), -1, -1, 0);
    X509_set_issuer_name(certificat, X509_get_subject_name(certificat));
    X509_sign(certificat, cle, EVP_sha256());
    SSL_CTX* serveur = SSL_CTX_new(TLS_server_method());
    SSL_CTX_set_min_proto_version(serveur, TLS1_3_VERSION);
    SSL_CTX_use_certificate(serveur, certificat);
    SSL_CTX_use_PrivateKey(serveur, cle);
    SSL_CTX_set_session_cache_mode(serveur, SSL_SESS_CACHE_OFF);
    SSL_CTX_set_num_tickets(serveur, 0);
    SSL_CTX* client = SSL_CTX_new(TLS_client_method());
    SSL_CTX_set_min_proto_version(client, TLS1_3_VERSION);
    if (SSL_CTX_set1_groups_list(serveur, "X25519") != 1 || SSL_CTX_set1_groups_list(client, "X25519") != 1)
        throw Exception(u"OpenSSL offers no X25519");

    sockaddr_in a;
    const int ecoute = EcouteBoucleLocale(a, 16);
    std::atomic<int64_t> cpu{0};
    std::atomic<int> groupe{0};
    std::thread fil([&] {
        int64_t total = 0;
        for (int i = 0; i < AFois; ++i) {
            timespec t0, t1;
            clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t0);
            const int fd = accept(ecoute, nullptr, nullptr);
            SSL* ssl = SSL_new(serveur);
            SSL_set_fd(ssl, fd);
            SSL_accept(ssl);
            if (i == 0) groupe = SSL_get_negotiated_group(ssl);
            char octet = 0;
            SSL_write(ssl, &octet, 1);
            SSL_free(ssl);
            close(fd);
            clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t1);
            total += (t1.tv_sec - t0.tv_sec) * 1000000000LL + (t1.tv_nsec - t0.tv_nsec);
        }
        cpu = total;
    });
    for (int i = 0; i < AFois; ++i) {
        const int fd = socket(AF_INET, SOCK_STREAM, 0);
        connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
        SSL* ssl = SSL_new(client);
        SSL_set_fd(ssl, fd);
        SSL_connect(ssl);
        char octet;
        SSL_read(ssl, &octet, 1);
        SSL_free(ssl);
        close(fd);
    }
    fil.join();
    std::printf("TLS 1.3 reference handshake: group %s\n", groupe ? OBJ_nid2sn(groupe) : "none");
    close(ecoute);
    SSL_CTX_free(client);
    SSL_CTX_free(serveur);
    X509_free(certificat);
    EVP_PKEY_free(cle);
    return double(cpu.load()) / AFois / 1e9;
}

// The fdatasync of a descriptor done by a thread kept for it, the caller waiting for its end: what
// handing a commit's sync to another thread costs on this machine (its two wake-ups).
class TSynchroniseurGarde {
public:
    TSynchroniseurGarde()
        : FFil([this] {
              std::unique_lock verrou(FVerrou);
              for (;;) {
                  FDemande.wait(verrou, [this] { return FHandle >= 0 || FArret; });
                  if (FHandle < 0) return;
                  const int handle = FHandle;
                  verrou.unlock();
                  const bool reussi = fdatasync(handle) == 0;
                  verrou.lock();
                  FReussi = reussi;
                  FHandle = -1;
                  FFin.notify_one();
              }
          }) {}
    ~TSynchroniseurGarde() {
        {
            std::lock_guard verrou(FVerrou);
            FArret = true;
        }
        FDemande.notify_one();
        FFil.join();
    }
    bool Synchroniser(int AHandle) {
        std::unique_lock verrou(FVerrou);
        FHandle = AHandle;
        FDemande.notify_one();
        FFin.wait(verrou, [this] { return FHandle < 0; });
        return FReussi;
    }

private:
    std::mutex FVerrou;
    std::condition_variable FDemande, FFin;
    int FHandle = -1;
    bool FArret = false, FReussi = false;
    std::thread FFil;
};

// What a commit's round trip costs on this machine before any work of the server or the client:
// a thread answers each request of about half a kilobyte, read through epoll, by appending
// ASection bytes to the file AFichier with one fdatasync, then the reply of the same size, over
// loopback TCP. Kept between rounds of measures, so that both sides are measured alternately.
// With AFilSynchronisation, the fdatasync is handed to a kept thread (TSynchroniseurGarde).
class TPlancherCommit {
public:
    static constexpr size_t Taille = 512;

    TPlancherCommit(const fs::path& AFichier, size_t ASection, bool AFilSynchronisation = false) : FFichier(AFichier) {
        sockaddr_in a;
        const int ecoute = EcouteBoucleLocale(a, 1);
        FFil = std::thread([this, ecoute, ASection, AFilSynchronisation] {
            std::optional<TSynchroniseurGarde> synchroniseur;
            if (AFilSynchronisation) synchroniseur.emplace();
            const int s = accept(ecoute, nullptr, nullptr);
            close(ecoute);
            const int un = 1;
            setsockopt(s, IPPROTO_TCP, TCP_NODELAY, &un, sizeof un);
            const int scrutateur = epoll_create1(EPOLL_CLOEXEC);
            epoll_event evenement{EPOLLIN, {}};
            epoll_ctl(scrutateur, EPOLL_CTL_ADD, s, &evenement);
            const int fd = open(FFichier.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            const std::vector<char> section(std::max<size_t>(ASection, 1), 'x'), reponse(Taille, 'r');
            std::vector<char> requete(Taille);
            off_t fin = 0;
            for (;;) {
                size_t lus = 0;
                while (lus < Taille) {
                    epoll_wait(scrutateur, &evenement, 1, -1);
                    const ssize_t r = recv(s, requete.data() + lus, Taille - lus, MSG_DONTWAIT);
                    if (r == 0 || (r < 0 && errno != EAGAIN)) break;
                    if (r > 0) lus += size_t(r);
                }
                if (lus < Taille || pwrite(fd, section.data(), section.size(), fin) < 0 ||
                    !(synchroniseur ? synchroniseur->Synchroniser(fd) : fdatasync(fd) == 0))
                    break;
                fin += off_t(section.size());
                if (send(s, reponse.data(), Taille, MSG_NOSIGNAL) < 0) break;
            }
            close(fd);
            close(scrutateur);
            close(s);
        });
        FClient = socket(AF_INET, SOCK_STREAM, 0);
        connect(FClient, reinterpret_cast<sockaddr*>(&a), sizeof a);
        const int un = 1;
        setsockopt(FClient, IPPROTO_TCP, TCP_NODELAY, &un, sizeof un);
    }
    ~TPlancherCommit() {
        close(FClient);
        FFil.join();
        fs::remove(FFichier);
    }
    // AFois round trips, their times added to ADurees.
    void Mesurer(int AFois, std::vector<double>& ADurees) {
        std::vector<char> requete(Taille, 'q'), reponse(Taille);
        for (int i = 0; i < AFois; ++i) {
            const auto t0 = Horloge::now();
            if (send(FClient, requete.data(), Taille, MSG_NOSIGNAL) < 0 ||
                recv(FClient, reponse.data(), Taille, MSG_WAITALL) != ssize_t(Taille))
                break;
            ADurees.push_back(Secondes(t0));
        }
    }

private:
    fs::path FFichier;
    int FClient = -1;
    std::thread FFil;
};

// zlib's level 1 on one core, the whole of the bytes in one stream: what a compressed download's
// opening cost when the main thread deflated it.
double TempsZlib1(const TBytes& AOctets) {
    TBytes sortie(compressBound(uLong(AOctets.size())));
    uLongf taille = uLongf(sortie.size());
    const auto debut = Horloge::now();
    compress2(sortie.data(), &taille, AOctets.data(), uLong(AOctets.size()), 1);
    return Secondes(debut);
}

int64_t Nanosecondes(Horloge::time_point AInstant) {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(AInstant.time_since_epoch()).count();
}

// This executable started again as another logged-in client (--appelant PORT): it says "pret",
// and from the first line it reads commits a row through the base's service over and over until
// its standard input ends
// (every call's commit in flight while the openings run), and then prints each call's start
// (the steady clock, which the processes share, in ns) and duration.
int Appelant(int argc, char** argv) {
    TApplicationQt application(argc, argv);
    TClientBanc client(uint16_t(std::atoi(argv[2])), DemandeModif);
    const TGUID liste = client.Service<IServiceBasePubliee>(TGUID{})->IdentifiantReseauBasePubliee();
    ComPtr<IServiceInformationBase> journal = client.Service<IServiceInformationBase>(liste);
    uint32_t cree = 0;
    std::printf("pret\n");
    std::fflush(stdout);
    // Its calls begin on the first line it reads.
    for (char c = 0; c != '\n';)
        if (read(STDIN_FILENO, &c, 1) != 1) return 0;
    std::vector<std::pair<int64_t, int64_t>> appels;
    appels.reserve(size_t(1) << 20);
    for (;;) {
        pollfd p{STDIN_FILENO, POLLIN, 0};
        if (poll(&p, 1, 0) > 0) break;
        const auto t0 = Horloge::now();
        journal->Creer(IBO_ImportSCO, cree);
        const auto t1 = Horloge::now();
        appels.emplace_back(Nanosecondes(t0), Nanosecondes(t1) - Nanosecondes(t0));
    }
    for (const auto& [debut, duree] : appels) std::printf("%lld %lld\n", (long long)debut, (long long)duree);
    std::fflush(stdout);
    client.Proxies.clear();
    return 0;
}

// Compressed downloads, their opening timed, while another client calls a small service; the
// first one's stream inflated through the client-side classes and compared with the raw one.
void MesurerTelechargementCompresse(TClientBanc& AClient, uint16_t APort, const TBytes& ABrut,
                                    const fs::path& ADossierBase) {
    const double zlib = TempsZlib1(ABrut);
    int entree[2], sortie[2];
    if (pipe2(entree, O_CLOEXEC) != 0 || pipe2(sortie, O_CLOEXEC) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, entree[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, sortie[1], STDOUT_FILENO);
    std::string exe = "/proc/self/exe", option = "--appelant", port = std::to_string(APort);
    char* args[] = {exe.data(), option.data(), port.data(), nullptr};
    pid_t appelant = -1;
    if (posix_spawn(&appelant, exe.c_str(), &actions, nullptr, args, environ) != 0) appelant = -1;
    posix_spawn_file_actions_destroy(&actions);
    close(entree[0]);
    close(sortie[1]);
    std::string lu;
    const auto lireLigne = [&](int ADelaiMs) {
        for (;;) {
            const size_t fin = lu.find('\n');
            if (fin != std::string::npos) {
                std::string ligne = lu.substr(0, fin);
                lu.erase(0, fin + 1);
                return ligne;
            }
            pollfd p{sortie[0], POLLIN, 0};
            if (poll(&p, 1, ADelaiMs) <= 0) return std::string();
            char b[65536];
            const ssize_t n = read(sortie[0], b, sizeof b);
            if (n <= 0) return std::string();
            lu.append(b, size_t(n));
        }
    };
    const bool pret = appelant > 0 && lireLigne(60000) == "pret";
    std::vector<std::pair<int64_t, int64_t>> fenetres;
    std::vector<double> ouvertures;
    // The first download, before the other client commits, is inflated and compared with the raw
    // one; the others are timed while it commits.
    for (int tour = 0; tour < 6; ++tour) {
        if (tour == 1) {
            if (pret && write(entree[1], "go\n", 3) != 3) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
        }
        const auto t0 = Horloge::now();
        const TBytes compresse = AClient.Telecharger(false);
        if (tour > 0) {
            fenetres.emplace_back(Nanosecondes(t0), Nanosecondes(t0) + int64_t(AClient.DureeOuverture * 1e9));
            ouvertures.push_back(AClient.DureeOuverture);
        }
        if (tour == 0) {
            TMemoryStream flux;
            flux.WriteBuffer(compresse.data(), int32_t(compresse.size()));
            flux.SetPosition(0);
            TZDecompressionStream inflation(&flux, int64_t(1) << 32);
            TBytes clair;
            clair.reserve(ABrut.size());
            uint8_t tampon[1 << 16];
            while (const int32_t n = inflation.Read(tampon, sizeof tampon)) clair.insert(clair.end(), tampon, tampon + n);
            std::printf("compressed download: %zu bytes (%.3f of the raw one), inflated identical to the raw one: %s\n",
                        compresse.size(), double(compresse.size()) / ABrut.size(), clair == ABrut ? "yes" : "NO");
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    close(entree[1]);
    std::vector<double> repos, pendant;
    std::vector<double> pires(fenetres.size(), 0);
    for (std::string ligne = lireLigne(60000); !ligne.empty(); ligne = lireLigne(60000)) {
        long long debut = 0, duree = 0;
        if (std::sscanf(ligne.c_str(), "%lld %lld", &debut, &duree) != 2) continue;
        if (debut + duree < fenetres.front().first) repos.push_back(double(duree) / 1e6);
        for (size_t f = 0; f < fenetres.size(); ++f)
            if (debut < fenetres[f].second && debut + duree > fenetres[f].first) {
                pendant.push_back(double(duree) / 1e6);
                pires[f] = std::max(pires[f], double(duree) / 1e6);
            }
    }
    close(sortie[0]);
    if (appelant > 0) waitpid(appelant, nullptr, 0);
    std::printf("compressed download openings (s):");
    for (const double o : ouvertures) std::printf(" %.3f", o);
    std::printf("\n");
    const double ouverture = Mediane(ouvertures);
    LigneEcart("compressed download, its opening (s)", ouverture, "s", zlib, ouverture / zlib,
               *std::min_element(ouvertures.begin(), ouvertures.end()) / zlib,
               *std::max_element(ouvertures.begin(), ouvertures.end()) / zlib, "<= 0.3 s (reference: zlib 1, one core)");
    if (!pret || repos.empty() || pendant.empty()) {
        std::printf("another client's calls: none measured\n");
        return;
    }
    // Against the longest of the same calls at rest: what the disk and the machine's load alone
    // make a call wait, in the same run.
    const double auRepos = *std::max_element(repos.begin(), repos.end());
    const double pire = *std::max_element(pendant.begin(), pendant.end());
    // The calls commit to the base's journal: they follow that disk's sync time.
    std::printf("an append and its fdatasync beside the base: %.3f ms (median)\n",
                TempsSynchronisation(ADossierBase) * 1e3);
    std::printf(
        "another client's calls: %zu at rest (median %.3f ms, longest %.3f ms), %zu during the openings "
        "(median %.3f ms)\n",
        repos.size(), Mediane(repos), auRepos, pendant.size(), Mediane(pendant));
    LigneEcart("another client's committing call during it, longest (ms)", pire, "ms", auRepos,
               pire / auRepos, *std::min_element(pires.begin(), pires.end()) / auRepos,
               *std::max_element(pires.begin(), pires.end()) / auRepos,
               "<= 10 ms (reference: longest at rest)");
}

// The base file of the server's first run, filled with ANombre rows of its base-information log.
void RemplirBase(const fs::path& AChemin, int32_t ANombre) {
    TCoupleBrvEssai couple;
    couple.Lire(FromUtf8(AChemin.string()));
    couple.AjouterAuJournal(uint32_t(ANombre), [](uint32_t i, TypeInformationBase& ALigne) {
        ALigne.Date = TDateTime(44000.0 + i / 1440.0);
        ALigne.Operation = TypeInfoBaseOperation(i % 20);
        ALigne.ComplementInfo = u"Import du " + FromUtf8(std::to_string(i)) + u" : classes 6A";
    });
    couple.Enregistrer();
}

// The rounds of each transfer figure: TLX_BENCH_TOURS, 3 by default.
int ToursTransfert() {
    const char* texte = std::getenv("TLX_BENCH_TOURS");
    return std::max(1, texte ? std::atoi(texte) : 3);
}

// The filled base before the server's read aligned its user copies, beside the base.
constexpr const char* NomBaseNonAlignee = "non-alignee.tlx";

// Uploads of a base file in rounds, each from the first piece to the base in service, against
// AES-128-CBC and MD5 of the same bytes measured after it: one line per round, then the ratio of
// the medians with its spread.
void MesurerEnvoi(TServeurBanc& AServeur, TClientBanc& AClient, const TBytes& AFichier, const char* AFigure,
                  const char* ABut, const fs::path& ADossierBase) {
    TMemoryStream envoi, contenu;
    contenu.WriteBuffer(AFichier.data(), int32_t(AFichier.size()));
    contenu.SetPosition(0);
    TBinaryFormatterWithSize(TEncoding::UTF8(), true, &envoi, false).WriteStream(&contenu);
    const auto* o = static_cast<const uint8_t*>(envoi.Memory());
    const TBytes octets(o, o + envoi.Size());
    std::vector<double> ratios, envois, references;
    for (int tour = 0; tour < ToursTransfert(); ++tour) {
        AServeur.AttendreRepos();
        const int64_t cpuAvantEnvoi = AServeur.TempsCpu(), cpuClientAvantEnvoi = TempsCpuProcessus();
        const int64_t cpuFilAvantEnvoi = TempsCpuFil();
        const auto debut = Horloge::now();
        double dureeMorceaux = 0, depuisMorceaux = 0;
        AClient.Envoyer(octets, &dureeMorceaux, &depuisMorceaux);
        const double dureeEnvoi = Secondes(debut);
        // The client's own thread is on the pieces' critical path; its other threads work beside.
        std::printf("upload: pieces %.3f s, close and exploitation %.3f s, server CPU %.3f s, client CPU %.3f s "
                    "(its sending thread %.3f s)\n",
                    dureeMorceaux, dureeEnvoi - dureeMorceaux, double(AServeur.TempsCpu() - cpuAvantEnvoi) / 1e9,
                    double(TempsCpuProcessus() - cpuClientAvantEnvoi) / 1e9,
                    double(TempsCpuFil() - cpuFilAvantEnvoi) / 1e9);
        const double referenceEnvoi = TempsAesMd5(octets);
        envois.push_back(depuisMorceaux);
        references.push_back(referenceEnvoi);
        ratios.push_back(referenceEnvoi / depuisMorceaux);
    }
    // The pieces go to the base's new file as they come: on a disk busy writing, they wait for it.
    std::printf("an append and its fdatasync beside the base: %.3f ms (median)\n",
                TempsSynchronisation(ADossierBase) * 1e3);
    const double envoiMedian = Mediane(envois), referenceMediane = Mediane(references);
    LigneEcart(AFigure, octets.size() / envoiMedian / 1048576, "MiB/s", octets.size() / referenceMediane / 1048576,
               referenceMediane / envoiMedian, *std::min_element(ratios.begin(), ratios.end()),
               *std::max_element(ratios.begin(), ratios.end()), ABut);
}

int Executer(int argc, char** argv) {
    LeverLimiteFichiers(8192);
    TApplicationQt application(argc, argv);
    LigneConditions("at the start");
    const char* lignesTexte = std::getenv("TLX_BENCH_LIGNES");
    const int32_t lignes = lignesTexte ? std::atoi(lignesTexte) : 1000000;
    // TLX_BENCH_DOSSIER: a folder kept after the run, whose base is used again by the next run
    // with as many rows (to profile the server on it).
    const char* tmp = std::getenv("TMPDIR");
    const char* garde = std::getenv("TLX_BENCH_DOSSIER");
    const fs::path dossier =
        garde ? fs::path(garde) : fs::path(tmp ? tmp : "/tmp") / ("tlx-bench-serveur-" + std::to_string(getpid()));
    const fs::path marque = dossier / ("lignes-" + std::to_string(lignes));
    const bool reprise = garde && fs::exists(marque);
    if (!reprise) fs::remove_all(dossier);
    TDossierBanc lieu(dossier, garde != nullptr);
    const uint16_t portTcp = lieu.PortTcp;
    const fs::path base = lieu.Base;

    // The first run makes the base and the user base; then the base gets its rows.
    if (!reprise) {
        {
            TServeurBanc premier(dossier);
            if (premier.Ligne().empty()) throw Exception(u"le serveur ne démarre pas");
        }
        RemplirBase(base, lignes);
        // The filled base as the server keeps it: its read aligns the user copies on the server's
        // users and its stop saves them. A base sent whose copies the server must align again
        // is not the base it was sent as: its upload also writes the whole base anew (the copy
        // kept here, measured apart).
        fs::copy_file(base, dossier / NomBaseNonAlignee, fs::copy_options::overwrite_existing);
        {
            TServeurBanc alignement(dossier);
            if (alignement.Ligne().empty()) throw Exception(u"le serveur ne démarre pas");
        }
        std::ofstream{marque};
    }
    // An empty server's resident memory, once idle: what the executable, its schema and its
    // services hold before any row (a server of its own, in a folder beside).
    {
        TDossierBanc vide(dossier / "vide", false);
        TServeurBanc serveurVide(vide.Dossier);
        if (serveurVide.Ligne().empty()) throw Exception(u"le serveur vide ne démarre pas");
        serveurVide.AttendreRepos();
        // What its start ran, before the server, idle for two seconds, lets go of its code: the
        // blocks past the ordered head say whether the list is stale.
        const double avantRelache = double(serveurVide.MemoireResidente()) / 1048576;
        const double codeAvant = PagesExecutable(serveurVide.Pid()).Code;
        ImprimerBlocsCodeHorsTete(serveurVide.Pid());
        double code = codeAvant;
        for (int i = 0; i < 100 && code > codeAvant / 2; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            code = PagesExecutable(serveurVide.Pid()).Code;
        }
        std::printf("empty server once idle: %.1f MiB, its code %.1f MiB; once it let go of its start's code %.1f MiB%s\n",
                    avantRelache, codeAvant, code, code > codeAvant / 2 ? " (not let go within 10 s)" : "");
        const double memoireVide = double(serveurVide.MemoireResidente()) / 1048576;
        Ligne("resident memory of an empty server (MiB)", memoireVide, "MiB", 36, memoireVide / 36, "<= 36 MiB");
        const auto [anonyme, fichiers] = serveurVide.MemoireAnonymeEtFichiers();
        std::printf("empty server: %.1f MiB anonymous (heap, stacks, relocated vtables), %.1f MiB mapped from files\n",
                    double(anonyme) / 1048576, double(fichiers) / 1048576);
        ImprimerPagesExecutable(serveurVide.Pid());
    }
    const double tailleFichier = double(fs::file_size(base));
    std::printf("base: %d rows, %.1f MB\n", lignes, tailleFichier / 1e6);
    // Start-ups in rounds (TLX_BENCH_TOURS), each after its reference, the file's read; the
    // server of the last one goes on.
    std::unique_ptr<TServeurBanc> serveur;
    std::vector<double> demarrages, lectures, ratiosDemarrage, cpuDemarrage;
    double lecture = 0;
    for (int tour = 0; tour < ToursTransfert(); ++tour) {
        if (serveur && !serveur->Arreter()) throw Exception(u"le serveur ne s'arrête pas en ordre");
        serveur.reset();
        lecture = TempsLecture(base);
        const auto debut = Horloge::now();
        serveur = std::make_unique<TServeurBanc>(dossier);
        if (serveur->Ligne().empty()) throw Exception(u"le serveur ne démarre pas");
        demarrages.push_back(Secondes(debut));
        lectures.push_back(lecture);
        ratiosDemarrage.push_back(demarrages.back() / lecture);
        cpuDemarrage.push_back(double(serveur->TempsCpu()) / 1e9);
        std::printf("start-up, round %d: %.1f ms, the file's read before it %.1f ms\n", tour + 1,
                    demarrages.back() * 1e3, lecture * 1e3);
    }
    lecture = Mediane(lectures);
    // On a shared machine the wall times wander with the load; the server's CPU time does not.
    std::printf("start-up: server CPU %.3f s (median)\n", Mediane(cpuDemarrage));
    LigneEcart("start-up (s)", Mediane(demarrages), "s", lecture, Mediane(ratiosDemarrage),
               *std::min_element(ratiosDemarrage.begin(), ratiosDemarrage.end()),
               *std::max_element(ratiosDemarrage.begin(), ratiosDemarrage.end()), "<= 1.5");
    const double memoire = double(serveur->MemoireResidente());
    {
        const auto [anonyme, fichiers] = serveur->MemoireAnonymeEtFichiers();
        std::printf("after the load: %.1f MB anonymous, %.1f MB mapped from files; the load's peak %.1f MB\n",
                    double(anonyme) / 1e6, double(fichiers) / 1e6, double(serveur->PicMemoireResidente()) / 1e6);
    }
    Ligne("resident memory after the load (MB)", memoire / 1e6, "MB", tailleFichier / 1e6, memoire / tailleFichier,
          "<= 1.5");

    // Log-ins: the server's CPU per log-in, clients one after another, once the server is idle
    // (the verification of the base runs in its idle time after the start).
    // TLX_BENCH_SAUTER: the figures to leave out ("login", "transfert"), to profile the others.
    const char* sauterTexte = std::getenv("TLX_BENCH_SAUTER");
    const std::string sauter = sauterTexte ? sauterTexte : "";
    if (sauter.find("login") == std::string::npos) {
        const double tls = CpuPoigneeTls(300);
        serveur->AttendreRepos();
        { TClientBanc chauffe(portTcp, DemandeConsult); }
        essaitcp::Traiter(3);
        const char* logins = std::getenv("TLX_BENCH_LOGINS");
        const int fois = logins ? std::atoi(logins) : 200;
        const int64_t avant = serveur->TempsCpu();
        const auto partsAvant = serveur->TempsUtilisateurSysteme();
        const auto debutLogins = Horloge::now();
        for (int i = 0; i < fois; ++i) {
            TClientBanc client(portTcp, DemandeConsult);
        }
        essaitcp::Traiter(3);
        const double parLogin = double(serveur->TempsCpu() - avant) / fois / 1e9;
        const auto partsApres = serveur->TempsUtilisateurSysteme();
        std::printf("log-in: %.0f us of wall time each; server user %.0f us, system %.0f us each\n",
                    Secondes(debutLogins) / fois * 1e6, (partsApres.first - partsAvant.first) / fois * 1e6,
                    (partsApres.second - partsAvant.second) / fois * 1e6);
        Ligne("server CPU per log-in (us)", parLogin * 1e6, "us", tls * 1e6, parLogin / tls, "<= 0.5");
        if (logins) return 0; // the log-ins alone (to profile them)
    }

    TClientBanc client(portTcp);
    // Download in raw pieces; then compressed, for the record.
    if (sauter.find("transfert") == std::string::npos) {
        serveur->AttendreRepos();
        // The warm-up's storage, with room for what the base may gain meanwhile, all touched.
        TBytes brut = client.Telecharger(true);
        brut.resize(brut.size() + (size_t(1) << 20));
        // Rounds of a download and its reference measured after it.
        std::vector<double> durees, references, ratios;
        for (int tour = 0; tour < ToursTransfert(); ++tour) {
            const int64_t cpuServeurAvant = serveur->TempsCpu(), cpuClientAvant = TempsCpuProcessus();
            const auto t0 = Horloge::now();
            brut = client.Telecharger(true, std::move(brut));
            const double duree = Secondes(t0);
            const double cpuServeur = double(serveur->TempsCpu() - cpuServeurAvant) / 1e9;
            const double cpuClient = double(TempsCpuProcessus() - cpuClientAvant) / 1e9;
            const double reference = TempsAesMd5(brut);
            std::printf("download: %zu bytes, its opening %.3f s of %.3f s, server CPU %.3f s, client CPU %.3f s\n",
                        brut.size(), client.DureeOuverture, duree, cpuServeur, cpuClient);
            durees.push_back(duree);
            references.push_back(reference);
            ratios.push_back(reference / duree);
        }
        const TBytes fichier = LireFichier(base);
        std::printf("download: the file holds %zu bytes\n", fichier.size());
        const double duree = Mediane(durees), reference = Mediane(references);
        LigneEcart("base download, raw pieces (MiB/s)", brut.size() / duree / 1048576, "MiB/s",
                   brut.size() / reference / 1048576, reference / duree,
                   *std::min_element(ratios.begin(), ratios.end()), *std::max_element(ratios.begin(), ratios.end()),
                   ">= 0.8");
        MesurerTelechargementCompresse(client, portTcp, brut, base.parent_path());

        // Upload of the same base, from the first piece to the base in service, in rounds with
        // its reference; then, for the record, the base as it was before the server kept it.
        MesurerEnvoi(*serveur, client, fichier, "base upload, first piece to base in service (MiB/s)",
                     ">= 0.85", base.parent_path());
        // (A folder kept from a run that made no copy has none.)
        if (fs::exists(dossier / NomBaseNonAlignee))
            MesurerEnvoi(*serveur, client, LireFichier(dossier / NomBaseNonAlignee),
                         "upload, copies aligned again (MiB/s)", "reported", base.parent_path());
    }

    // Commits: a row created through the base's service, its round trip.
    serveur->AttendreRepos();
    {
        const TGUID liste = client.Service<IServiceBasePubliee>(TGUID{})->IdentifiantReseauBasePubliee();
        ComPtr<IServiceInformationBase> journal = client.Service<IServiceInformationBase>(liste);
        uint32_t cree = 0;
        journal->Creer(IBO_ImportSCO, cree);
        // TLX_BENCH_COMMITS: how many (200 by default; more for the user and system split).
        const char* commitsTexte = std::getenv("TLX_BENCH_COMMITS");
        const int fois = std::max(1, commitsTexte ? std::atoi(commitsTexte) : 200);
        // The section a commit appends, from a first round: the journal's growth (the file
        // holds space ahead of it).
        const auto tailleAvant = TailleJournal(base);
        constexpr int premiers = 20;
        for (int i = 0; i < premiers; ++i) journal->Creer(IBO_ImportSCO, cree);
        const size_t section = size_t((TailleJournal(base) - tailleAvant) / premiers);
        TPlancherCommit plancher(dossier / "plancher.bin", section);
        // The same floor with its sync handed to a kept thread, for the record: what a commit
        // whose sync ran beside its other work would pay before it gained anything.
        TPlancherCommit plancherFil(dossier / "plancher-fil.bin", section, true);
        std::vector<double> durees, planchers, ratios, ignores, avecFil, ratiosFil;
        plancher.Mesurer(premiers, ignores);
        plancherFil.Mesurer(premiers, ignores);
        // Rounds of commits and of the floor's round trips, one after the other: the load of the
        // machine weighs on both alike.
        const int tours = std::min(10, fois);
        const int parTour = std::max(1, fois / tours);
        int64_t cpuServeur = 0, cpuClient = 0;
        double utilisateur = 0, systeme = 0;
        for (int t = 0; t < tours; ++t) {
            std::vector<double> commits, vides;
            const int64_t serveurAvant = serveur->TempsCpu(), clientAvant = TempsCpuProcessus();
            const auto partsAvant = serveur->TempsUtilisateurSysteme();
            for (int i = 0; i < parTour; ++i) {
                const auto t0 = Horloge::now();
                journal->Creer(IBO_ImportSCO, cree);
                commits.push_back(Secondes(t0));
            }
            cpuServeur += serveur->TempsCpu() - serveurAvant;
            cpuClient += TempsCpuProcessus() - clientAvant;
            const auto partsApres = serveur->TempsUtilisateurSysteme();
            utilisateur += partsApres.first - partsAvant.first;
            systeme += partsApres.second - partsAvant.second;
            plancher.Mesurer(parTour, vides);
            if (vides.empty()) break;
            std::vector<double> fil;
            plancherFil.Mesurer(parTour, fil);
            if (!fil.empty()) {
                ratiosFil.push_back(Mediane(fil) / Mediane(vides));
                avecFil.insert(avecFil.end(), fil.begin(), fil.end());
            }
            ratios.push_back(Mediane(commits) / Mediane(vides));
            durees.insert(durees.end(), commits.begin(), commits.end());
            planchers.insert(planchers.end(), vides.begin(), vides.end());
        }
        const int faits = std::max<int>(1, int(durees.size()));
        // A plain append and fdatasync of the section, for the record.
        const int fd = open((dossier / "brut.bin").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND, 0600);
        const std::vector<char> octets(std::max<size_t>(section, 1), 'x');
        std::vector<double> references;
        for (int i = 0; i < fois; ++i) {
            const auto t0 = Horloge::now();
            if (write(fd, octets.data(), octets.size()) < 0 || fdatasync(fd) != 0) break;
            references.push_back(Secondes(t0));
        }
        close(fd);
        const double m = Mediane(durees), f = Mediane(planchers), ref = Mediane(references);
        std::printf("commit section: %zu bytes; server CPU %.0f us (user %.0f us, system %.0f us), client CPU %.0f us "
                    "each\n",
                    section, double(cpuServeur) / faits / 1e3, utilisateur / faits * 1e6, systeme / faits * 1e6,
                    double(cpuClient) / faits / 1e3);
        std::printf("append and fdatasync alone: %.3f ms; the commit %.2f times that, its floor %.2f times that\n",
                    ref * 1e3, m / ref, f / ref);
        if (ratios.empty()) ratios.push_back(0);
        LigneEcart("commit round trip, on disk (ms)", m * 1e3, "ms", f * 1e3, m / f,
                   *std::min_element(ratios.begin(), ratios.end()), *std::max_element(ratios.begin(), ratios.end()),
                   "<= 1.3");
        if (!ratiosFil.empty())
            LigneEcart("the floor, its sync on a kept thread (ms)", Mediane(avecFil) * 1e3, "ms", f * 1e3,
                       Mediane(avecFil) / f, *std::min_element(ratiosFil.begin(), ratiosFil.end()),
                       *std::max_element(ratiosFil.begin(), ratiosFil.end()), "reported");
    }
    client.Proxies.clear();

    // The stop, with what it writes.
    serveur->AttendreRepos();
    const auto t3 = Horloge::now();
    const bool enOrdre = serveur->Arreter();
    const double arret = Secondes(t3);
    Ligne("stop with its save (s)", arret, "s", lecture, arret / lecture, "<= 3");
    LigneConditions("at the end");
    // A server that crashed at its stop has figures that mean nothing for the one shipped.
    if (!enOrdre) std::fprintf(stderr, "the server did not end in order at its stop\n");
    return enOrdre ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    try {
        if (argc >= 3 && std::string(argv[1]) == "--appelant") return Appelant(argc, argv);
        return Executer(argc, argv);
    } catch (const Exception& e) {
        std::fprintf(stderr, "%s\n", ToUtf8(e.Message()).c_str());
        return 1;
    }
}
