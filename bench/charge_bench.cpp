// The real server executable under many logged-in clients, each figure a ratio of two sides
// measured in the same run, in alternate rounds (the median ratio over the rounds, with its
// lowest and highest):
//
//  - calls/s of a small modifying call (a row created through the base's service), every
//    logged-in client calling back to back, at 64 clients against 8 (goal >= 0.6), on /dev/shm;
//  - the server's CPU per call at 64 clients against 1 (goal <= 2), the same calls; both on two
//    servers side by side, one with 64 clients, the other with 1 then 8, calling in turn by
//    blocks of a quarter of a round's time after a block each that does not count, the other
//    server and its clients stopped (SIGSTOP) while one side calls, so that each side runs as
//    its clients alone would; each side's calls/s printed beside;
//  - the author's reply to that call with 200 other clients logged in and holding the published
//    base, against the same call to a second server where the author is alone, in alternate
//    blocks, the other server (and its clients) stopped meanwhile, each call with the others
//    followed by a pause until they are at rest and each call alone by as long a pause (goal
//    <= 1.3), on /dev/shm;
//  - on disk ($TMPDIR, else /tmp), calls/s with 8 clients committing at once against 1 client
//    (goal >= 3): commits that come while a sync runs share the next one;
//  - a commit's own server CPU with one client on /dev/shm, this process calling alone (goal
//    <= 65 us), against a bare row write through the same layers in this process: the same row
//    created in the base's table by a transaction of its net base, committed to its journal in
//    the same folder (reported);
//  - with 200 logged-in clients that hold the published base and never read (4 processes that
//    stop handling their events, --muets N PORT) while one client commits small changes back to
//    back, on a server whose waiting output is bounded at 256 MiB (TailleMaxEmissionServeur), then
//    at 1 GiB (the default), then at 1 GiB with changes of a 900,000-character text each: the
//    server's resident memory above what it was before them, against that bound (goal <= 1.2);
//    a legitimate client's call meanwhile, its 99th percentile against the same call before
//    them (goal: under 200 ms); the resident memory once they have closed, against before them
//    (once 200 clients that read came and went) with what the base keeps of the changes made
//    meanwhile, which the same changes made on a twin server without other clients give
//    (goal <= 1.2);
//  - one client calling a cheap read (IServiceInfosServeur.NombreClientsConnectes) back to back
//    beside 60 logged-in clients that hold the published base (4 processes): the bytes each
//    call costs every one of the 60 (what their connections received, the kernel's count),
//    against the same client's calls made one at a time, 250 ms apart (goal: the loop's <= 20
//    bytes); a legitimate client's call (a row created) meanwhile, its 99th percentile against
//    the same calls before the loop (goal: <= 20 ms); the loop's calls/s and the server's CPU.
//
// Each calling client is a process of its own (this executable started with --appelant PORT):
// it logs in, says "pret", and on "appeler T D" calls from the steady clock's T (ns, which every
// process shares) for D ms, then prints how many calls it made. The other clients of the reply's
// figure live in 4 processes (--clients N PORT). TLX_BENCH_TOURS: the rounds (5 by default);
// TLX_BENCH_DUREE_MS: one side's time in a round (1,000 by default; the never-reading clients'
// commits last ten times that); TLX_BENCH_PARTIES: the figures to run, among "appels" (calls/s
// and CPU per call), "commit", "reponse", "disque", "emission", "boucle".

#include "bench/ServeurBanc.h"
#include "bench/OctetsRecusBanc.h"

#include <sys/prctl.h>


namespace {

int64_t MaintenantNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Horloge::now().time_since_epoch()).count();
}

std::string LigneEntree() {
    std::string ligne;
    char c;
    while (read(STDIN_FILENO, &c, 1) == 1 && c != '\n') ligne += c;
    return ligne;
}

// Waits for a line on the standard input while the clients' connections are served.
std::string AttendreCommande() {
    for (;;) {
        pollfd p{STDIN_FILENO, POLLIN, 0};
        if (poll(&p, 1, 0) > 0) return LigneEntree();
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
    }
}

ComPtr<IServiceInformationBase> JournalDe(TClientBanc& AClient) {
    const TGUID liste = AClient.Service<IServiceBasePubliee>(TGUID{})->IdentifiantReseauBasePubliee();
    return AClient.Service<IServiceInformationBase>(liste);
}

// One calling client.
// A client logged in; tried again a few times when many log in at once.
std::unique_ptr<TClientBanc> Connecter(uint16_t APort, TypeStatutConnection AStatut) {
    for (int essai = 0;; ++essai) {
        try {
            return std::make_unique<TClientBanc>(APort, AStatut);
        } catch (const Exception&) {
            if (essai == 4) throw;
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
    }
}

int Appelant(uint16_t APort) {
    std::unique_ptr<TClientBanc> connecte;
    ComPtr<IServiceInformationBase> journal;
    uint32_t cree = 0;
    // Logged in and served once; tried again a few times on a machine too loaded to answer, and
    // given up after a minute (the bench then says that a caller could not log in).
    alarm(60);
    for (int essai = 0; !journal; ++essai) {
        try {
            connecte = Connecter(APort, DemandeModif);
            journal = JournalDe(*connecte);
            journal->Creer(IBO_ImportSCO, cree);
        } catch (const Exception&) {
            journal = nullptr;
            if (connecte) connecte->Proxies.clear();
            connecte.reset();
            if (essai == 4) throw;
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
    }
    alarm(0);
    TClientBanc& client = *connecte;
    std::printf("pret\n");
    std::fflush(stdout);
    for (;;) {
        const std::string commande = AttendreCommande();
        long long debut = 0, duree = 0;
        if (std::sscanf(commande.c_str(), "appeler %lld %lld", &debut, &duree) != 2) break;
        while (MaintenantNs() < debut) QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        const int64_t fin = debut + duree * 1000000;
        long long appels = 0;
        while (MaintenantNs() < fin) {
            journal->Creer(IBO_ImportSCO, cree);
            ++appels;
        }
        std::printf("%lld\n", appels);
        std::fflush(stdout);
    }
    client.Proxies.clear();
    return 0;
}

// Clients logged in that hold the published base and only receive; that never read once they
// hold it (ALisent false): the process then handles no event until it is told to end.
int Clients(int ANombre, uint16_t APort, bool ALisent = true) {
    alarm(120);
    std::vector<std::unique_ptr<TClientBanc>> clients;
    for (int i = 0; i < ANombre; ++i) {
        clients.push_back(Connecter(APort, DemandeConsult));
        ComPtr<IInterlocuteur> interlocuteur = clients.back()->Interlocuteur();
        TCommandeDemanderInfosFlux ouverture(interlocuteur.get(), std::make_unique<TInfosProductionFluxNetBase>());
        if (!clients.back()->Client.EnvoyerOrdre(ouverture)) throw Exception(u"ouverture refusée");
        TCommandeSignalerTransfertFluxTermine fin(interlocuteur.get(), ouverture.IdentTransfert(), true);
        clients.back()->Client.EnvoyerOrdre(fin);
    }
    alarm(0);
    std::printf("pret\n");
    std::fflush(stdout);
    if (!ALisent) {
        LigneEntree();
        return 0;
    }
    // "octets": the bytes their connections have received so far; anything else ends.
    while (AttendreCommande() == "octets") {
        std::printf("%llu\n", OctetsRecusTcp());
        std::fflush(stdout);
    }
    return 0;
}

// A client that calls a cheap read of the server: "boucler T D" back to back from the steady
// clock's T (ns) for D ms, "isoles N P" N times P ms apart; each prints how many calls it made.
int Professeur(uint16_t APort) {
    alarm(60);
    std::unique_ptr<TClientBanc> connecte = Connecter(APort, DemandeModif);
    ComPtr<IServiceInfosServeur> infos = connecte->Service<IServiceInfosServeur>(TGUID{});
    uint32_t directs = 0, viaRelais = 0, relais = 0;
    bool demandeurViaRelais = false;
    const auto appeler = [&] { infos->NombreClientsConnectes(directs, viaRelais, relais, demandeurViaRelais, 0); };
    appeler();
    alarm(0);
    std::printf("pret\n");
    std::fflush(stdout);
    for (;;) {
        const std::string commande = AttendreCommande();
        long long a = 0, b = 0;
        long long appels = 0;
        if (std::sscanf(commande.c_str(), "boucler %lld %lld", &a, &b) == 2) {
            while (MaintenantNs() < a) QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
            for (const int64_t fin = a + b * 1000000; MaintenantNs() < fin; ++appels) appeler();
        } else if (std::sscanf(commande.c_str(), "isoles %lld %lld", &a, &b) == 2) {
            for (; appels < a; ++appels) {
                appeler();
                const auto reprise = Horloge::now() + std::chrono::milliseconds(b);
                while (Horloge::now() < reprise) QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
            }
        } else {
            break;
        }
        std::printf("%lld\n", appels);
        std::fflush(stdout);
    }
    connecte->Proxies.clear();
    return 0;
}

// A child process of this executable, spoken to through pipes.
class TEnfant {
public:
    explicit TEnfant(std::vector<std::string> AArguments) {
        int entree[2], sortie[2];
        if (pipe2(entree, O_CLOEXEC) != 0 || pipe2(sortie, O_CLOEXEC) != 0) throw Exception(u"pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, entree[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, sortie[1], STDOUT_FILENO);
        std::string exe = "/proc/self/exe";
        std::vector<char*> argv{exe.data()};
        for (std::string& a : AArguments) argv.push_back(a.data());
        argv.push_back(nullptr);
        if (posix_spawn(&FPid, exe.c_str(), &actions, nullptr, argv.data(), environ) != 0) FPid = -1;
        posix_spawn_file_actions_destroy(&actions);
        close(entree[0]);
        close(sortie[1]);
        FEcriture = entree[1];
        FLecture = sortie[0];
    }
    ~TEnfant() {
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
    pid_t Pid() const { return FPid; }

private:
    pid_t FPid = -1;
    int FEcriture = -1, FLecture = -1;
};

// ANombre calling clients of the server on APort, logged in.
std::vector<std::unique_ptr<TEnfant>> Appelants(int ANombre, uint16_t APort) {
    std::vector<std::unique_ptr<TEnfant>> enfants;
    for (int i = 0; i < ANombre; ++i)
        enfants.push_back(std::make_unique<TEnfant>(std::vector<std::string>{"--appelant", std::to_string(APort)}));
    for (auto& e : enfants)
        if (e->Lire() != "pret") throw Exception(u"un appelant n'a pas pu se connecter");
    return enfants;
}

struct TMesureAppels {
    double ParSeconde = 0;
    double CpuParAppel = 0; // s of server CPU
};

// What blocks of calls added up: their calls, time and the server's CPU.
struct TSommeAppels {
    long long Appels = 0;
    int64_t DureeMs = 0;
    int64_t CpuNs = 0;
    // With one client: how often, sampled while it called, it had last run on the processor the
    // server's main thread had last run on (a call then costs the server well under half as much
    // as across processors, so the 1-client figure says which).
    int MemeProcesseur = 0, Echantillons = 0;
    double PartMemeProcesseur() const { return Echantillons > 0 ? double(MemeProcesseur) / Echantillons : 0; }
    TMesureAppels Mesure() const {
        TMesureAppels m;
        m.ParSeconde = DureeMs > 0 ? double(Appels) / (double(DureeMs) / 1e3) : 0;
        m.CpuParAppel = Appels > 0 ? double(CpuNs) / 1e9 / double(Appels) : 0;
        return m;
    }
};

// Every client calls for ADureeMs at once; the calls and the server's CPU added to ASomme.
void MesurerAppels(std::vector<std::unique_ptr<TEnfant>>& AAppelants, const TServeurBanc& AServeur, int ADureeMs,
                   TSommeAppels& ASomme) {
    const int64_t debut = MaintenantNs() + 50000000;
    for (auto& e : AAppelants) e->Ecrire("appeler " + std::to_string(debut) + " " + std::to_string(ADureeMs));
    while (MaintenantNs() < debut) std::this_thread::sleep_for(std::chrono::microseconds(200));
    const int64_t cpuAvant = AServeur.TempsCpu();
    std::atomic<bool> fini{false};
    std::thread echantillons;
    if (AAppelants.size() == 1)
        echantillons = std::thread([&, client = AAppelants.front()->Pid(), serveur = AServeur.Pid()] {
            while (!fini) {
                const int c = ProcesseurDe(client, client), s = ProcesseurDe(serveur, serveur);
                if (c >= 0 && s >= 0) {
                    ++ASomme.Echantillons;
                    ASomme.MemeProcesseur += c == s;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
        });
    long long appels = 0;
    for (auto& e : AAppelants) appels += std::atoll(e->Lire().c_str());
    fini = true;
    if (echantillons.joinable()) echantillons.join();
    ASomme.CpuNs += AServeur.TempsCpu() - cpuAvant;
    ASomme.Appels += appels;
    ASomme.DureeMs += ADureeMs;
}

TMesureAppels MesurerAppels(std::vector<std::unique_ptr<TEnfant>>& AAppelants, const TServeurBanc& AServeur,
                            int ADureeMs) {
    TSommeAppels somme;
    MesurerAppels(AAppelants, AServeur, ADureeMs, somme);
    return somme.Mesure();
}

// Whether the process APid runs nothing any more: stopped (its state in /proc is "T"), or ended.
bool ProcessusArrete(pid_t APid) {
    std::ifstream f("/proc/" + std::to_string(APid) + "/stat");
    std::string texte((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    const size_t fin = texte.rfind(')');
    return fin == std::string::npos || fin + 2 >= texte.size() || std::strchr("TZX", texte[fin + 2]);
}

// A side of a ratio: a server and its calling clients.
struct TCote {
    std::vector<std::unique_ptr<TEnfant>>& Appelants;
    const TServeurBanc& Serveur;
    std::vector<pid_t> Processus() const {
        std::vector<pid_t> pids{Serveur.Pid()};
        for (const auto& e : Appelants) pids.push_back(e->Pid());
        return pids;
    }
};

// The processes stopped now, continued by a stop of the bench too (a stopped process would not
// take the end its parent's death sends it, nor a SIGINT of the terminal).
std::atomic<pid_t> g_arretes[80];

void ReprendreArretes(int ASignal) {
    for (std::atomic<pid_t>& p : g_arretes)
        if (const pid_t pid = p.load()) kill(pid, SIGCONT);
    signal(ASignal, SIG_DFL);
    raise(ASignal);
}

// Processes stopped for as long as this lives, once they all are, so that what runs meanwhile
// runs as a client alone would, with nothing else of the bench on the machine's cores.
class TSuspension {
public:
    explicit TSuspension(std::vector<pid_t> APids) : FPids(std::move(APids)) {
        static const bool installe = [] {
            for (int s : {SIGINT, SIGTERM, SIGHUP}) signal(s, &ReprendreArretes);
            return true;
        }();
        (void)installe;
        for (size_t i = 0; i < FPids.size() && i < std::size(g_arretes); ++i) g_arretes[i] = FPids[i];
        for (pid_t p : FPids) kill(p, SIGSTOP);
        for (pid_t p : FPids)
            for (int i = 0; i < 1000 && !ProcessusArrete(p); ++i)
                std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    ~TSuspension() {
        for (pid_t p : FPids) kill(p, SIGCONT);
        for (std::atomic<pid_t>& p : g_arretes) p = 0;
    }
    TSuspension(const TSuspension&) = delete;
    TSuspension& operator=(const TSuspension&) = delete;

private:
    std::vector<pid_t> FPids;
};

// One block of ADureeMs of ACote's calls, the other side stopped meanwhile.
void MesurerSeul(TCote ACote, TCote AAutre, int ADureeMs, TSommeAppels& ASomme) {
    TSuspension autre(AAutre.Processus());
    MesurerAppels(ACote.Appelants, ACote.Serveur, ADureeMs, ASomme);
}

// Each side's clients call in turn for ABlocs blocks of ADureeMs / ABlocs each, so that both
// meet the machine as it is over the same seconds, each alone while it calls and warmed by a
// first block of its own that does not count.
void MesurerEnAlternance(std::vector<std::unique_ptr<TEnfant>>& AAppelantsA, const TServeurBanc& AServeurA,
                         std::vector<std::unique_ptr<TEnfant>>& AAppelantsB, const TServeurBanc& AServeurB,
                         int ADureeMs, int ABlocs, TSommeAppels& ASommeA, TSommeAppels& ASommeB) {
    const int bloc = std::max(50, ADureeMs / ABlocs);
    const TCote a{AAppelantsA, AServeurA}, b{AAppelantsB, AServeurB};
    TSommeAppels chauffe;
    MesurerSeul(a, b, bloc, chauffe);
    MesurerSeul(b, a, bloc, chauffe);
    for (int i = 0; i < ABlocs; ++i) {
        MesurerSeul(a, b, bloc, ASommeA);
        MesurerSeul(b, a, bloc, ASommeB);
    }
}

// A server of its own folder, made by a first run, started again. The ports are drawn from the
// system's range of ephemeral ports: one taken meanwhile by another connection of the machine
// makes a folder on new ports.
struct TServeurDossier {
    explicit TServeurDossier(const fs::path& ADossier, const std::string& AElementsConnexion = {}) {
        for (int essai = 0; essai < 5 && !Serveur; ++essai) {
            Lieu = std::make_unique<TDossierBanc>(ADossier.string() + "-" + std::to_string(essai), false,
                                                  AElementsConnexion);
            {
                TServeurBanc premier(Lieu->Dossier);
                if (premier.Ligne().empty()) continue;
            }
            auto serveur = std::make_unique<TServeurBanc>(Lieu->Dossier);
            if (!serveur->Ligne().empty()) Serveur = std::move(serveur);
        }
        if (!Serveur) throw Exception(u"le serveur ne démarre pas");
        Serveur->AttendreRepos();
    }
    std::unique_ptr<TDossierBanc> Lieu;
    std::unique_ptr<TServeurBanc> Serveur;
};

struct TRatios {
    std::vector<double> Valeurs;
    double Mediane() const { return ::Mediane(Valeurs); }
    double Min() const { return *std::min_element(Valeurs.begin(), Valeurs.end()); }
    double Max() const { return *std::max_element(Valeurs.begin(), Valeurs.end()); }
};

void LigneRatios(const char* AFigure, const std::vector<double>& AFigures, const std::vector<double>& AReferences,
                 const char* AUnite, const TRatios& ARatios, const char* ABut) {
    LigneEcart(AFigure, Mediane(AFigures), AUnite, Mediane(AReferences), ARatios.Mediane(), ARatios.Min(),
               ARatios.Max(), ABut);
}

double Centile99(std::vector<double> AValeurs) {
    std::sort(AValeurs.begin(), AValeurs.end());
    return AValeurs[std::min(AValeurs.size() - 1, AValeurs.size() * 99 / 100)];
}

// The bare row write: rows of the base-information log created in transactions of the net base
// of a copy of the server's base, each committed to its journal; thread CPU per row.
class TEcritureLigne {
public:
    TEcritureLigne(const fs::path& ABase, const fs::path& ACopie) {
        fs::copy_file(ABase, ACopie, fs::copy_options::overwrite_existing);
        FCouple.Lire(FromUtf8(ACopie.string()));
        FCouple.BaseXi->Informations->RemplirArticleDefaut(FLigne);
        FLigne.Operation = IBO_ImportSCO;
    }
    double CpuParLigne(int ANombre) {
        TXiInformationBase& table = *FCouple.BaseXi->Informations;
        timespec t0, t1;
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t0);
        for (int i = 0; i < ANombre; ++i) {
            ComPtr<ITransactionBase> transaction;
            FCouple.BaseXi->DebuterTransaction(false, transaction);
            TypeInformationBase nouvelle = FLigne;
            table.CreerArticle(nouvelle);
            transaction->Valider();
        }
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t1);
        return ((t1.tv_sec - t0.tv_sec) + (t1.tv_nsec - t0.tv_nsec) / 1e9) / ANombre;
    }

private:
    TCoupleBrvEssai FCouple;
    TypeInformationBase FLigne;
};

int Executer(int argc, char** argv) {
    LeverLimiteFichiers(16384);
    // A child process ends with the bench, even one stopped before it could say so.
    if (argc > 1) prctl(PR_SET_PDEATHSIG, SIGTERM);
    TApplicationQt application(argc, argv);
    if (argc == 3 && std::strcmp(argv[1], "--appelant") == 0) return Appelant(uint16_t(std::atoi(argv[2])));
    if (argc == 4 && std::strcmp(argv[1], "--clients") == 0)
        return Clients(std::atoi(argv[2]), uint16_t(std::atoi(argv[3])));
    if (argc == 4 && std::strcmp(argv[1], "--muets") == 0)
        return Clients(std::atoi(argv[2]), uint16_t(std::atoi(argv[3])), false);
    if (argc == 3 && std::strcmp(argv[1], "--professeur") == 0) return Professeur(uint16_t(std::atoi(argv[2])));

    LigneConditions("at the start");
    const char* toursTexte = std::getenv("TLX_BENCH_TOURS");
    const int tours = std::max(1, toursTexte ? std::atoi(toursTexte) : 5);
    const char* dureeTexte = std::getenv("TLX_BENCH_DUREE_MS");
    const int duree = std::max(100, dureeTexte ? std::atoi(dureeTexte) : 1000);
    const char* tmp = std::getenv("TMPDIR");
    const std::string pid = std::to_string(getpid());
    const fs::path memoire = fs::path("/dev/shm") / ("tlx-bench-charge-" + pid);
    // Removed at the end, a failed run's too.
    struct TNettoyage {
        fs::path Dossier;
        ~TNettoyage() {
            std::error_code e;
            fs::remove_all(Dossier, e);
        }
    } nettoyage{memoire};
    const fs::path disque = fs::path(tmp ? tmp : "/tmp") / ("tlx-bench-charge-disque-" + pid);
    const char* partiesTexte = std::getenv("TLX_BENCH_PARTIES");
    const std::string parties = partiesTexte ? partiesTexte : "appels,commit,reponse,disque,emission,boucle";
    const auto partie = [&](const char* ANom) { return parties.find(ANom) != std::string::npos; };

    // Calls/s and CPU per call at 1, 8 and 64 clients, on /dev/shm. Each round has two servers:
    // one with its 64 calling clients, the other with 1 then 8, and each pair of sides calls in
    // alternate blocks (the 64 against the 1, then against the 8), so that the two sides of each
    // ratio meet the machine alike: on a shared machine one side measured after the other, even
    // a second apart, found it in another state (a server's CPU per call at 1 client went from
    // 18 to 44 us between runs, as the machine's load came and went).
    if (partie("appels")) {
        std::vector<double> a1, a8, a64, a64seul, c1, c64, memeProcesseur;
        TRatios debit, cpu;
        constexpr int blocs = 4;
        for (int t = 0; t < tours; ++t) {
            TSommeAppels s1, s8, s64a, s64b;
            try {
                // Servers for each round: a blacklist counts every connection of an address.
                TServeurDossier charge(memoire / ("appels-" + std::to_string(t)));
                TServeurDossier petit(memoire / ("appels-petit-" + std::to_string(t)));
                auto appelants64 = Appelants(64, charge.Lieu->PortTcp);
                {
                    auto appelants = Appelants(1, petit.Lieu->PortTcp);
                    MesurerEnAlternance(appelants64, *charge.Serveur, appelants, *petit.Serveur, duree, blocs, s64a, s1);
                }
                {
                    auto appelants = Appelants(8, petit.Lieu->PortTcp);
                    MesurerEnAlternance(appelants64, *charge.Serveur, appelants, *petit.Serveur, duree, blocs, s64b, s8);
                }
            } catch (const Exception& e) {
                // A shared machine too loaded to log every client in, or a port another program
                // took meanwhile: the round is left out, the others count.
                std::printf("round %d left out: %s\n", t + 1, ToUtf8(e.Message()).c_str());
                std::fflush(stdout);
                continue;
            }
            const TMesureAppels m1 = s1.Mesure(), m8 = s8.Mesure(), m64a = s64a.Mesure(), m64b = s64b.Mesure();
            std::printf("round %d: calls/s %.0f (1), %.0f (8), %.0f and %.0f (64, beside each); server CPU per call %.0f us "
                        "(1), %.0f us (8), %.0f and %.0f us (64); the 1 client on the server's processor in %.0f %% of "
                        "its samples\n",
                        t + 1, m1.ParSeconde, m8.ParSeconde, m64a.ParSeconde, m64b.ParSeconde, m1.CpuParAppel * 1e6,
                        m8.CpuParAppel * 1e6, m64a.CpuParAppel * 1e6, m64b.CpuParAppel * 1e6,
                        s1.PartMemeProcesseur() * 100);
            memeProcesseur.push_back(s1.PartMemeProcesseur() * 100);
            std::fflush(stdout);
            a1.push_back(m1.ParSeconde);
            a8.push_back(m8.ParSeconde);
            a64.push_back(m64b.ParSeconde);
            a64seul.push_back(m64a.ParSeconde);
            c1.push_back(m1.CpuParAppel * 1e6);
            c64.push_back(m64a.CpuParAppel * 1e6);
            debit.Valeurs.push_back(m64b.ParSeconde / m8.ParSeconde);
            cpu.Valeurs.push_back(m64a.CpuParAppel / m1.CpuParAppel);
        }
        if (debit.Valeurs.empty()) throw Exception(u"aucun tour des appels n'a pu se faire");
        LigneRatios("calls/s, 64 clients calling (against 8)", a64, a8, "/s", debit, ">= 0.6");
        LigneRatios("server CPU per call, 64 clients (us, against 1)", c64, c1, "us", cpu, "<= 2");
        std::printf("  its calls/s: %.0f at 64 clients, %.0f at 1 (medians); the 1 client on the server's processor in "
                    "%.0f %% of its samples (median of the rounds: a call costs the server less there)\n",
                    Mediane(a64seul), Mediane(a1), Mediane(memeProcesseur));
        std::fflush(stdout);
    }

    // A commit's own CPU: one client of this process calling alone, against the bare row write
    // in this process, in the same folder, in alternate rounds.
    if (partie("commit")) {
        TServeurDossier s(memoire / "commit");
        TClientBanc client(s.Lieu->PortTcp);
        ComPtr<IServiceInformationBase> journal = JournalDe(client);
        uint32_t cree = 0;
        for (int i = 0; i < 200; ++i) journal->Creer(IBO_ImportSCO, cree);
        TEcritureLigne ecriture(s.Lieu->Base, memoire / "ecriture.tlx");
        ecriture.CpuParLigne(200);
        std::vector<double> commits, lignes;
        TRatios commitRatios;
        for (int t = 0; t < tours; ++t) {
            constexpr int fois = 2000;
            const int64_t avant = s.Serveur->TempsCpu();
            for (int i = 0; i < fois; ++i) journal->Creer(IBO_ImportSCO, cree);
            commits.push_back(double(s.Serveur->TempsCpu() - avant) / fois / 1e3);
            lignes.push_back(ecriture.CpuParLigne(fois) * 1e6);
            commitRatios.Valeurs.push_back(commits.back() / lignes.back());
        }
        client.Proxies.clear();
        LigneRatios("a commit's server CPU, 1 client (us)", commits, lignes, "us", commitRatios,
                    "<= 65 us (reference: the row written alone)");
    }

    // The author's reply with 200 other clients logged in, against a server where it is alone.
    if (partie("reponse")) {
        TServeurDossier avec(memoire / "reponse"), seul(memoire / "reponse-seul");
        std::vector<std::unique_ptr<TEnfant>> clients;
        for (int i = 0; i < 4; ++i)
            clients.push_back(std::make_unique<TEnfant>(
                std::vector<std::string>{"--clients", "50", std::to_string(avec.Lieu->PortTcp)}));
        for (auto& e : clients)
            if (e->Lire() != "pret") throw Exception(u"un processus de clients n'a pas pu se connecter");
        TClientBanc auteur(avec.Lieu->PortTcp), auteurSeul(seul.Lieu->PortTcp);
        ComPtr<IServiceInformationBase> journal = JournalDe(auteur), journalSeul = JournalDe(auteurSeul);
        uint32_t cree = 0;
        const auto appel = [&](IServiceInformationBase* AJournal) {
            const int64_t t0 = MaintenantNs();
            AJournal->Creer(IBO_ImportSCO, cree);
            return double(MaintenantNs() - t0) / 1e9;
        };
        // Each side calls alone: the other server stopped, and with it its clients when it has
        // them.
        std::vector<pid_t> cote200{avec.Serveur->Pid()};
        for (const auto& e : clients) cote200.push_back(e->Pid());
        const std::vector<pid_t> coteSeul{seul.Serveur->Pid()};
        // After a call with the others, until its notices are taken in: the server and the
        // others' processes at rest (under 50 us of CPU in 1 ms together), 2 ms at least and
        // 100 ms at most. A fixed 2 ms left the next call among the last notices' work on a
        // loaded machine (the ratio's rounds 1.02 to 21.9 in one run, 0.91-0.96 with 8 ms).
        // Each call alone then waits as long as the call of the same rank with the others did.
        const auto repos = [&] {
            const auto debut = Horloge::now();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            const auto cpu = [&] {
                int64_t total = 0;
                for (pid_t p : cote200) total += TempsCpuTaches(p);
                return total;
            };
            for (int64_t avant = cpu(); Horloge::now() - debut < std::chrono::milliseconds(100);) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                const int64_t apres = cpu();
                if (apres - avant < 50000) break;
                avant = apres;
            }
            return Horloge::now() - debut;
        };
        std::vector<Horloge::duration> pauses(20);
        std::vector<double> pausesMs;
        const auto appels = [&](IServiceInformationBase* AJournal, const std::vector<pid_t>& AAutre,
                                std::vector<double>* ADurees) {
            TSuspension autre(AAutre);
            const bool avecAutres = AJournal == journal.get();
            for (int i = 0; i < 20; ++i) {
                const double d = appel(AJournal);
                if (ADurees) ADurees->push_back(d);
                if (avecAutres) {
                    pauses[size_t(i)] = repos();
                    pausesMs.push_back(std::chrono::duration<double, std::milli>(pauses[size_t(i)]).count());
                }
                else
                    std::this_thread::sleep_for(pauses[size_t(i)]);
            }
        };
        appels(journal.get(), coteSeul, nullptr);
        appels(journalSeul.get(), cote200, nullptr);
        std::vector<double> reponses, reponsesSeul;
        TRatios ratios;
        for (int t = 0; t < tours; ++t) {
            std::vector<double> bloc, blocSeul;
            for (int b = 0; b < 10; ++b) {
                appels(journal.get(), coteSeul, &bloc);
                appels(journalSeul.get(), cote200, &blocSeul);
            }
            ratios.Valeurs.push_back(Mediane(bloc) / Mediane(blocSeul));
            reponses.push_back(Mediane(bloc) * 1e3);
            reponsesSeul.push_back(Mediane(blocSeul) * 1e3);
        }
        for (auto& e : clients) e->Ecrire("fin");
        clients.clear();
        auteur.Proxies.clear();
        auteurSeul.Proxies.clear();
        LigneRatios("the author's reply, 200 clients (ms, against 1)", reponses, reponsesSeul, "ms", ratios, "<= 1.3");
        std::printf("  the pause after each call, both sides: median %.1f ms\n", Mediane(pausesMs));
        std::fflush(stdout);
    }

    // 200 clients that never read while one commits: the server's memory against its bound on
    // waiting output, a legitimate call meanwhile, the memory once they have gone.
    // At 256 MiB, and at the bound a server has by default (1 GiB), with small changes; at 1 GiB
    // again with changes that each carry a text of 900,000 random characters (near a text's
    // bound), each broadcast in a frame of most of a MB to every client.
    struct TEmission {
        int64_t Borne;
        bool Grands;
        const char* Suffixe;
    };
    for (const TEmission& config : {TEmission{int64_t(256) << 20, false, ""}, TEmission{int64_t(1) << 30, false, ", bound 1 GiB"},
                                    TEmission{int64_t(1) << 30, true, ", 1 GiB, large changes"}}) {
        if (!partie("emission")) break;
        constexpr double MiB = 1024.0 * 1024.0;
        const int64_t Borne = config.Borne;
        const std::string suffixe = config.Suffixe;
        TServeurDossier s(memoire / ("emission-" + std::to_string(Borne >> 20) + (config.Grands ? "-grands" : "")),
                          "<TailleMaxEmissionServeur>" + std::to_string(Borne) + "</TailleMaxEmissionServeur>");
        TClientBanc auteur(s.Lieu->PortTcp), legitime(s.Lieu->PortTcp);
        ComPtr<IServiceInformationBase> journal = JournalDe(auteur), journalLegitime = JournalDe(legitime);
        uint32_t cree = 0;
        const auto appel = [&] {
            const int64_t t0 = MaintenantNs();
            journalLegitime->Creer(IBO_ImportSCO, cree);
            return double(MaintenantNs() - t0) / 1e6;
        };
        std::vector<double> seul;
        for (int i = 0; i < 400; ++i) {
            journal->Creer(IBO_ImportSCO, cree);
            seul.push_back(appel());
        }
        // As many clients that read come and go first: what serving 200 clients costs once (the
        // send workers, the tables' room) is in the reference, what never reading leaves is not.
        {
            std::vector<std::unique_ptr<TEnfant>> lecteurs;
            for (int i = 0; i < 4; ++i)
                lecteurs.push_back(std::make_unique<TEnfant>(
                    std::vector<std::string>{"--clients", "50", std::to_string(s.Lieu->PortTcp)}));
            for (auto& e : lecteurs)
                if (e->Lire() != "pret") throw Exception(u"un processus de clients n'a pas pu se connecter");
            for (int i = 0; i < 2000; ++i) journal->Creer(IBO_ImportSCO, cree);
            for (auto& e : lecteurs) e->Ecrire("fin");
        }
        essaitcp::Traiter(20);
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        s.Serveur->AttendreRepos();
        const int64_t avant = s.Serveur->MemoireResidente();
        // The peak as the kernel saw it, not only where it was sampled: a broadcast's copies
        // last a few milliseconds.
        const bool picNoyau = s.Serveur->RemettrePicMemoire();
        std::vector<std::unique_ptr<TEnfant>> muets;
        for (int i = 0; i < 4; ++i)
            muets.push_back(std::make_unique<TEnfant>(
                std::vector<std::string>{"--muets", "50", std::to_string(s.Lieu->PortTcp)}));
        for (auto& e : muets)
            if (e->Lire() != "pret") throw Exception(u"un processus de clients n'a pas pu se connecter");
        std::vector<double> pendant;
        int64_t pic = avant;
        const auto fin = Horloge::now() + std::chrono::milliseconds(10 * duree);
        TypeInformationBase grand{};
        grand.Operation = IBO_ImportSCO;
        {
            // Printable characters drawn at random: the frame's compression keeps most of them.
            String texte(900000, u' ');
            std::mt19937 generateur(7);
            for (char16_t& c : texte) c = char16_t(0x21 + generateur() % 94);
            grand.ComplementInfo = texte;
        }
        bool grands = config.Grands;
        int64_t nbGrands = 0, nbPetits = 0;
        for (int i = 0; Horloge::now() < fin; ++i) {
            if (grands) {
                try {
                    journal->CreerSurModele(grand, true, cree);
                    ++nbGrands;
                } catch (const Exception&) {
                    grands = false; // the author's texts of the hour are spent: small changes go on
                }
            } else {
                journal->Creer(IBO_ImportSCO, cree);
                ++nbPetits;
            }
            if (i % 8 == 0) {
                pendant.push_back(appel());
                pic = std::max(pic, s.Serveur->MemoireResidente());
            }
        }
        if (picNoyau) pic = std::max(pic, s.Serveur->PicMemoireResidente());
        for (auto& e : muets) e->Ecrire("fin");
        muets.clear();
        essaitcp::Traiter(20);
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        s.Serveur->AttendreRepos();
        const int64_t apres = s.Serveur->MemoireResidente();
        auteur.Proxies.clear();
        legitime.Proxies.clear();
        // What the base keeps of the changes made meanwhile (each a row, the large ones their
        // text): the same changes made on a twin server that has no other client, its memory
        // after them against before them.
        nbPetits += int64_t(pendant.size());
        int64_t garde = 0;
        {
            TServeurDossier jumeau(memoire / ("emission-jumeau-" + std::to_string(Borne >> 20) + (config.Grands ? "-grands" : "")),
                                   "<TailleMaxEmissionServeur>" + std::to_string(Borne) + "</TailleMaxEmissionServeur>");
            TClientBanc auteurJumeau(jumeau.Lieu->PortTcp);
            ComPtr<IServiceInformationBase> journalJumeau = JournalDe(auteurJumeau);
            for (int i = 0; i < 400; ++i) journalJumeau->Creer(IBO_ImportSCO, cree);
            jumeau.Serveur->AttendreRepos();
            const int64_t debut = jumeau.Serveur->MemoireResidente();
            for (int64_t i = 0; i < nbGrands; ++i) journalJumeau->CreerSurModele(grand, true, cree);
            for (int64_t i = 0; i < nbPetits; ++i) journalJumeau->Creer(IBO_ImportSCO, cree);
            essaitcp::Traiter(20);
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
            jumeau.Serveur->AttendreRepos();
            garde = std::max<int64_t>(0, jumeau.Serveur->MemoireResidente() - debut);
            auteurJumeau.Proxies.clear();
        }
        Ligne(("resident memory above before, 200 never reading (MiB" + suffixe + ")").c_str(), double(pic - avant) / MiB,
              "MiB", double(Borne) / MiB, double(pic - avant) / double(Borne), "<= 1.2 (reference: the output's bound)");
        Ligne(("a legitimate call's p99 meanwhile (ms" + suffixe + ")").c_str(), Centile99(pendant), "ms", Centile99(seul),
              Centile99(pendant) / Centile99(seul), "p99 < 200 ms (reference: before them)");
        Ligne(("resident memory once they have gone (MiB" + suffixe + ")").c_str(), double(apres) / MiB, "MiB",
              double(avant + garde) / MiB, double(apres) / double(avant + garde),
              "<= 1.2 (reference: before them, and what the base keeps)");
        std::printf("  what the base keeps of the %lld changes made meanwhile (%lld large): %.1f MiB (a twin server's "
                    "growth)\n",
                    static_cast<long long>(nbGrands + nbPetits), static_cast<long long>(nbGrands), double(garde) / MiB);
        std::fflush(stdout);
        // The large changes stay in the base (their texts, in memory): what the peak held above
        // what remains once the clients have gone is the output.
        if (config.Grands)
            Ligne(("the peak above what remains once they have gone (MiB" + suffixe + ")").c_str(),
                  double(pic - apres) / MiB, "MiB", double(Borne) / MiB, double(pic - apres) / double(Borne),
                  "<= 1.2 (reference: the output's bound)");
    }

    // One client's loop of cheap reads beside 60 logged-in clients: what each call costs every
    // one of them, against the same calls made one at a time; a legitimate call meanwhile.
    if (partie("boucle")) {
        TServeurDossier s(memoire / "boucle");
        const std::string port = std::to_string(s.Lieu->PortTcp);
        std::vector<std::unique_ptr<TEnfant>> autres;
        for (int i = 0; i < 4; ++i) autres.push_back(std::make_unique<TEnfant>(std::vector<std::string>{"--clients", "15", port}));
        for (auto& e : autres)
            if (e->Lire() != "pret") throw Exception(u"un processus de clients n'a pas pu se connecter");
        TEnfant professeur({"--professeur", port});
        if (professeur.Lire() != "pret") throw Exception(u"le client qui boucle n'a pas pu se connecter");
        TClientBanc legitime(s.Lieu->PortTcp);
        ComPtr<IServiceInformationBase> journal = JournalDe(legitime);
        uint32_t cree = 0;
        constexpr double NbAutres = 60;
        const auto octetsAutres = [&] {
            unsigned long long total = 0;
            for (auto& e : autres) {
                e->Ecrire("octets");
                total += std::strtoull(e->Lire().c_str(), nullptr, 10);
            }
            return double(total);
        };
        // Legitimate calls, 2 ms apart, until AFin; their times in ms.
        const auto appelsLegitimes = [&](Horloge::time_point AFin, std::vector<double>& ADurees) {
            while (Horloge::now() < AFin) {
                const int64_t t0 = MaintenantNs();
                journal->Creer(IBO_ImportSCO, cree);
                ADurees.push_back(double(MaintenantNs() - t0) / 1e6);
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
        };
        std::vector<double> parAppel, parAppelIsole, p99, p99Avant, debits, cpus;
        TRatios octetsRatios, p99Ratios;
        for (int t = 0; t < tours; ++t) {
            std::vector<double> avant, pendant;
            appelsLegitimes(Horloge::now() + std::chrono::milliseconds(duree), avant);
            essaitcp::Traiter(5);
            // One at a time, 250 ms apart: each call then costs the others what the notices of a
            // request cost them when no other request comes near (its start and its end).
            constexpr int NbIsoles = 12;
            double o0 = octetsAutres();
            professeur.Ecrire("isoles " + std::to_string(NbIsoles) + " 250");
            professeur.Lire();
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            const double isole = (octetsAutres() - o0) / NbIsoles / NbAutres;
            // The loop alone: its bytes, calls and the server's CPU.
            o0 = octetsAutres();
            const int64_t cpu0 = s.Serveur->TempsCpu();
            int64_t debut = MaintenantNs() + 20000000;
            professeur.Ecrire("boucler " + std::to_string(debut) + " " + std::to_string(duree));
            const double appels = std::atof(professeur.Lire().c_str());
            const int64_t cpu1 = s.Serveur->TempsCpu();
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            const double boucle = (octetsAutres() - o0) / std::max(1.0, appels) / NbAutres;
            // The loop again, the legitimate client calling meanwhile.
            debut = MaintenantNs() + 20000000;
            professeur.Ecrire("boucler " + std::to_string(debut) + " " + std::to_string(duree));
            while (MaintenantNs() < debut) std::this_thread::sleep_for(std::chrono::microseconds(200));
            appelsLegitimes(Horloge::now() + std::chrono::milliseconds(duree), pendant);
            professeur.Lire();
            parAppel.push_back(boucle);
            parAppelIsole.push_back(isole);
            octetsRatios.Valeurs.push_back(boucle / isole);
            p99.push_back(Centile99(pendant));
            p99Avant.push_back(Centile99(avant));
            p99Ratios.Valeurs.push_back(p99.back() / p99Avant.back());
            debits.push_back(appels / (duree / 1e3));
            cpus.push_back(double(cpu1 - cpu0) / (duree * 1e6) * 100);
            std::printf("round %d: %.1f bytes per loop call per other client (%.1f one at a time), %.0f calls/s at %.0f %% "
                        "of a core; a legitimate call's p99 %.2f ms (%.2f ms before)\n",
                        t + 1, boucle, isole, debits.back(), cpus.back(), p99.back(), p99Avant.back());
            std::fflush(stdout);
        }
        professeur.Ecrire("fin");
        for (auto& e : autres) e->Ecrire("fin");
        legitime.Proxies.clear();
        LigneRatios("bytes per loop call per other client (60)", parAppel, parAppelIsole, "B", octetsRatios,
                    "<= 20 B (reference: one call at a time)");
        LigneRatios("a legitimate call's p99 beside the loop (ms)", p99, p99Avant, "ms", p99Ratios,
                    "<= 20 ms (reference: before the loop)");
        std::printf("  the loop: %.0f calls/s, the server at %.0f %% of a core (medians)\n", Mediane(debits),
                    Mediane(cpus));
        std::fflush(stdout);
    }

    // On disk: 8 clients committing at once against 1.
    if (partie("disque")) {
        std::vector<double> a1, a8;
        TRatios ratios;
        for (int t = 0; t < tours; ++t) {
            TServeurDossier s(disque.string() + "-" + std::to_string(t));
            // The calls on disk follow its sync time: measured beside the server's base.
            const double synchronisation = TempsSynchronisation(s.Lieu->Base.parent_path());
            TMesureAppels m1, m8;
            {
                auto appelants = Appelants(1, s.Lieu->PortTcp);
                m1 = MesurerAppels(appelants, *s.Serveur, duree);
            }
            {
                auto appelants = Appelants(8, s.Lieu->PortTcp);
                m8 = MesurerAppels(appelants, *s.Serveur, duree);
            }
            std::printf("round %d on disk: calls/s %.0f (1), %.0f (8); an append and its fdatasync there %.3f ms\n", t + 1,
                        m1.ParSeconde, m8.ParSeconde, synchronisation * 1e3);
            std::fflush(stdout);
            a1.push_back(m1.ParSeconde);
            a8.push_back(m8.ParSeconde);
            ratios.Valeurs.push_back(m8.ParSeconde / m1.ParSeconde);
        }
        LigneRatios("calls/s on disk, 8 clients committing (against 1)", a8, a1, "/s", ratios, ">= 3");
    }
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
