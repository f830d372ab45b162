#pragma once
// What the benchmarks of the real server share: the executable started in a folder of its own
// with free ports, its output read line by line, its CPU and memory; clients made of the
// project's client-side classes. Included by one file of each benchmark executable.

#include "server/core/tests/ServeurEssai.h"
#include "foundation/rtl/Encoding.h"
#include "foundation/serialisation/BinaryFormatterWithSize.h"
#include "server/application/ServicesInfosServeur.h"
#include "server/transfers/CommandesTransfertFlux.h"
#include "server/transfers/InfosFluxServeur.h"
#include "storedtables/tests/BaseBrvEssai.h"
#include "tables/common/ServicesBase.h"
#include "transport/FluxZlib.h"
#include "transport/InterlocuteursReseau.h"
#include "transport/orders/ComportementsCS.h"
#include "transport/invocation/OrdreInvocationService.h"


#include <algorithm>
#include <arpa/inet.h>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <netinet/in.h>
#include <poll.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <random>
#include <sched.h>
#include <thread>
#include <unistd.h>

TLX_SERVICE_IMPL(IServiceEssaiServeur)
TLX_CLASS_IMPL(essai_serveur::TServiceEssaiServeur)
TLX_CLASS_IMPL(TGestionBaseUtilisateursEssai)
TLX_CLASS_IMPL(TServiceUtilisateurEssai)
TLX_CLASS_IMPL(TBaseXiBrvEssai)
TLX_CLASS_IMPL(TPersonnalisationBrvEssai)
TLX_CLASS_IMPL(TNetBaseBrvEssai)

namespace fs = std::filesystem;
using namespace essai_serveur;
using Horloge = std::chrono::steady_clock;

namespace {


constexpr const char* kMotDePasse = "mot-de-passe-du-banc";
constexpr int32_t kInterlocuteur = 1;

double Secondes(Horloge::time_point ADebut) {
    return std::chrono::duration<double>(Horloge::now() - ADebut).count();
}

// The processors this process may run on, as ranges ("0-14", "2,5-6"), and how many of the
// machine's: its children (the server, its clients) inherit them.
std::string ProcesseursBanc() {
    cpu_set_t ensemble;
    CPU_ZERO(&ensemble);
    if (sched_getaffinity(0, sizeof ensemble, &ensemble) != 0) return "?";
    std::string texte;
    for (int debut = 0; debut < CPU_SETSIZE; ++debut) {
        if (!CPU_ISSET(debut, &ensemble)) continue;
        int fin = debut;
        while (fin + 1 < CPU_SETSIZE && CPU_ISSET(fin + 1, &ensemble)) ++fin;
        texte += (texte.empty() ? "" : ",") + std::to_string(debut) + (fin > debut ? "-" + std::to_string(fin) : "");
        debut = fin;
    }
    return texte + " (" + std::to_string(CPU_COUNT(&ensemble)) + " of " + std::to_string(sysconf(_SC_NPROCESSORS_ONLN)) +
           ")";
}

// The machine's load average over the last minute and the processors the bench runs on: on a
// shared machine a figure means something only beside them, so every figure's line ends with
// them.
std::string ConditionsBanc() {
    double charge = -1;
    std::ifstream("/proc/loadavg") >> charge;
    char texte[32];
    std::snprintf(texte, sizeof texte, "%.2f", charge);
    return std::string("load ") + texte + ", cores " + ProcesseursBanc();
}

// The conditions in full (the three load averages), on a line of their own: at a bench's start
// and end.
void LigneConditions(const char* AQuand) {
    double charge[3] = {-1, -1, -1};
    std::ifstream("/proc/loadavg") >> charge[0] >> charge[1] >> charge[2];
    std::printf("conditions %s: load average %.2f %.2f %.2f (1, 5, 15 min), cores %s\n", AQuand, charge[0], charge[1],
                charge[2], ProcesseursBanc().c_str());
    std::fflush(stdout);
}

// The processor that the thread ATache of the process APid last ran on (-1 when gone).
[[maybe_unused]] int ProcesseurDe(pid_t APid, pid_t ATache) {
    std::ifstream f("/proc/" + std::to_string(APid) + "/task/" + std::to_string(ATache) + "/stat");
    std::string texte((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    const size_t fin = texte.rfind(')');
    if (fin == std::string::npos) return -1;
    std::istringstream champs(texte.substr(fin + 2));
    std::string champ;
    // The processor is the 39th field; the text after ")" starts at the 3rd.
    for (int i = 3; i <= 39 && champs >> champ; ++i)
        if (i == 39) return std::atoi(champ.c_str());
    return -1;
}

// The median of AFois appends of ATaille bytes to a file of ADossier, each with its fdatasync:
// what a commit on that disk waits for, printed beside the figures that follow it.
[[maybe_unused]] double TempsSynchronisation(const std::filesystem::path& ADossier, size_t ATaille = 512,
                                             int AFois = 50) {
    const std::string chemin = (ADossier / "synchronisation.bin").string();
    const int fd = open(chemin.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND, 0600);
    if (fd < 0) return 0;
    const std::vector<char> octets(std::max<size_t>(ATaille, 1), 's');
    std::vector<double> durees;
    for (int i = 0; i < AFois; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        if (write(fd, octets.data(), octets.size()) < 0 || fdatasync(fd) != 0) break;
        durees.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    }
    close(fd);
    unlink(chemin.c_str());
    if (durees.empty()) return 0;
    std::sort(durees.begin(), durees.end());
    return durees[durees.size() / 2];
}

void Ligne(const char* AFigure, double AValeur, const char* AUnite, double AReference, double ARatio,
           const char* ABut) {
    std::printf("%-46s %10.3f %-6s reference %10.3f %-6s ratio %6.2f  goal %s  [%s]\n", AFigure, AValeur, AUnite,
                AReference, AUnite, ARatio, ABut, ConditionsBanc().c_str());
    std::fflush(stdout);
}

// A figure, its reference and their ratio, with the spread of the ratio over the repetitions.
[[maybe_unused]] void LigneEcart(const char* AFigure, double AValeur, const char* AUnite, double AReference, double ARatio,
                double ARatioMin, double ARatioMax, const char* ABut) {
    std::printf("%-46s %10.3f %-6s reference %10.3f %-6s ratio %6.2f (%.2f-%.2f)  goal %s  [%s]\n", AFigure, AValeur,
                AUnite, AReference, AUnite, ARatio, ARatioMin, ARatioMax, ABut, ConditionsBanc().c_str());
    std::fflush(stdout);
}

// A TCP socket listening on loopback at a port the system chose; AAdresse receives where.
[[maybe_unused]] int EcouteBoucleLocale(sockaddr_in& AAdresse, int AFile) {
    const int ecoute = socket(AF_INET, SOCK_STREAM, 0);
    AAdresse = sockaddr_in{};
    AAdresse.sin_family = AF_INET;
    AAdresse.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(ecoute, reinterpret_cast<sockaddr*>(&AAdresse), sizeof AAdresse);
    socklen_t n = sizeof AAdresse;
    getsockname(ecoute, reinterpret_cast<sockaddr*>(&AAdresse), &n);
    listen(ecoute, AFile);
    return ecoute;
}

// A port free now, drawn below the system's range of ephemeral ports: one of that range, free when
// drawn, was often taken as the local port of some outgoing connection before the server came to
// listen on it, on a machine where other programs open many connections. The system's choice
// when no port of ours is free.
uint16_t PortLibre(int AType) {
    static std::mt19937 alea(std::random_device{}());
    const auto libre = [AType](uint16_t APort) {
        const int fd = socket(AF_INET, AType, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = htons(APort);
        const bool lie = bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
        socklen_t n = sizeof a;
        getsockname(fd, reinterpret_cast<sockaddr*>(&a), &n);
        close(fd);
        return lie ? ntohs(a.sin_port) : uint16_t(0);
    };
    for (int essai = 0; essai < 200; ++essai)
        if (const uint16_t port = libre(uint16_t(20000 + alea() % 12000))) return port;
    return libre(0);
}

// The run time of all the threads of the process APid so far, in nanoseconds.
int64_t TempsCpuTaches(pid_t APid) {
    int64_t total = 0;
    std::error_code e;
    for (const auto& t : fs::directory_iterator("/proc/" + std::to_string(APid) + "/task", e)) {
        std::ifstream f(t.path() / "schedstat");
        int64_t ns = 0;
        if (f >> ns) total += ns;
    }
    return total;
}

// The real executable, its standard output read line by line.
class TServeurBanc {
public:
    explicit TServeurBanc(const fs::path& ADossier) {
        std::vector<std::string> env = {"PATH=/usr/bin:/bin",
                                        "HOME=" + ADossier.string(),
                                        "XDG_DATA_HOME=" + (ADossier / "data").string(),
                                        "XDG_CONFIG_HOME=" + (ADossier / "config").string(),
                                        "TLX_LOCK_DIR=" + ADossier.string(),
                                        "TLX_REGISTRY_DIR=" + (ADossier / "registre").string(),
                                        "TLX_FICHIER_MOT_DE_PASSE_SPR=" + (ADossier / "spr").string()};
        std::vector<char*> envp;
        for (auto& e : env) envp.push_back(e.data());
        envp.push_back(nullptr);
        int tube[2];
        if (pipe2(tube, O_CLOEXEC) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, tube[1], STDOUT_FILENO);
        const char* autre = std::getenv("TLX_BENCH_SERVEUR");
        std::string exe = autre ? autre : TLX_SERVEUR;
        char* argv[] = {exe.data(), nullptr};
        if (posix_spawn(&FPid, exe.c_str(), &actions, nullptr, argv, envp.data()) != 0) FPid = -1;
        posix_spawn_file_actions_destroy(&actions);
        close(tube[1]);
        FSortie = tube[0];
    }
    ~TServeurBanc() {
        if (FPid > 0) Arreter();
        if (FSortie >= 0) close(FSortie);
    }
    std::string Ligne(int ADelaiMs = 600000) {
        for (;;) {
            const size_t fin = FTampon.find('\n');
            if (fin != std::string::npos) {
                std::string ligne = FTampon.substr(0, fin);
                FTampon.erase(0, fin + 1);
                return ligne;
            }
            pollfd p{FSortie, POLLIN, 0};
            if (poll(&p, 1, ADelaiMs) <= 0) return {};
            char b[512];
            const ssize_t n = read(FSortie, b, sizeof b);
            if (n <= 0) return {};
            FTampon.append(b, size_t(n));
        }
    }
    // SIGTERM, then its end; whether it ended in order (exit status 0).
    bool Arreter() {
        if (FPid <= 0) return false;
        kill(FPid, SIGTERM);
        int etat = 0;
        waitpid(FPid, &etat, 0);
        FPid = -1;
        return WIFEXITED(etat) && WEXITSTATUS(etat) == 0;
    }
    // Until it used less than 1 ms of CPU in 200 ms (at most a minute).
    void AttendreRepos() const {
        for (int i = 0; i < 300; ++i) {
            const int64_t avant = TempsCpu();
            essaitcp::Traiter(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            if (TempsCpu() - avant < 1000000) return;
        }
    }
    // The run time of all its threads so far, in nanoseconds.
    int64_t TempsCpu() const { return TempsCpuTaches(FPid); }
    // The process's user and system times so far, in seconds (clock ticks: coarse, for long runs).
    std::pair<double, double> TempsUtilisateurSysteme() const {
        std::ifstream f("/proc/" + std::to_string(FPid) + "/stat");
        std::string texte((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
        const size_t fin = texte.rfind(')');
        if (fin == std::string::npos) return {0, 0};
        std::istringstream champs(texte.substr(fin + 2));
        std::string champ;
        double utilisateur = 0, systeme = 0;
        // utime and stime are the 14th and 15th fields; the text after ")" starts at the 3rd.
        for (int i = 3; i <= 15 && champs >> champ; ++i) {
            if (i == 14) utilisateur = std::atof(champ.c_str());
            if (i == 15) systeme = std::atof(champ.c_str());
        }
        const double tic = double(sysconf(_SC_CLK_TCK));
        return {utilisateur / tic, systeme / tic};
    }
    pid_t Pid() const { return FPid; }
    int64_t MemoireResidente() const { return ChampStatut("VmRSS:"); }
    // The highest resident memory so far.
    int64_t PicMemoireResidente() const { return ChampStatut("VmHWM:"); }
    // The highest so far brought back to what is resident now (clear_refs), so that
    // PicMemoireResidente holds the peak from here on, however short. False when refused.
    bool RemettrePicMemoire() const {
        std::ofstream f("/proc/" + std::to_string(FPid) + "/clear_refs");
        return bool(f << "5" << std::flush);
    }
    // Of the resident memory, the anonymous part (heap, stacks, the pages the loader wrote) and
    // the part mapped from files (the executable's and the libraries' pages), in bytes.
    std::pair<int64_t, int64_t> MemoireAnonymeEtFichiers() const {
        return {ChampStatut("RssAnon:"), ChampStatut("RssFile:")};
    }

private:
    // A size field of /proc/<pid>/status, in bytes; 0 when absent.
    int64_t ChampStatut(const char* ACle) const {
        std::ifstream f("/proc/" + std::to_string(FPid) + "/status");
        std::string ligne;
        const size_t longueur = std::strlen(ACle);
        while (std::getline(f, ligne))
            if (ligne.compare(0, longueur, ACle) == 0) return std::atoll(ligne.c_str() + longueur) * 1024;
        return 0;
    }

    pid_t FPid = -1;
    int FSortie = -1;
    std::string FTampon;
};

[[maybe_unused]] TBytes LireFichier(const fs::path& AChemin) {
    const int fd = open(AChemin.c_str(), O_RDONLY);
    TBytes octets(size_t(fs::file_size(AChemin)));
    size_t fait = 0;
    while (fait < octets.size()) {
        const ssize_t n = read(fd, octets.data() + fait, octets.size() - fait);
        if (n <= 0) break;
        fait += size_t(n);
    }
    close(fd);
    return octets;
}

// A folder for the server: its settings on free ports (and AElementsConnexion, more elements of
// their section: limits of connections), the super user's password, no cap on the
// identifications of one address (every log-in comes from the loopback). Removed at the end
// unless kept (AGarde).
struct TDossierBanc {
    TDossierBanc(const fs::path& ADossier, bool AGarde, const std::string& AElementsConnexion = {})
        : Dossier(ADossier), Garde(AGarde) {
        fs::create_directories(Dossier);
        umask(077);
        std::ofstream(Dossier / "spr") << kMotDePasse << "\n";
        PortTcp = PortLibre(SOCK_STREAM);
        PortUdp = PortLibre(SOCK_DGRAM);
        const fs::path config = Dossier / "config" / "Veltrane" / "TLX" / "SERVEUR";
        fs::create_directories(config);
        std::ofstream(config / "tlxserveur.xcfg")
            << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ROOT VERSION=\"22.0.1.11\">"
            << "<ParametresConnexionServeur VERSION=\"1\"><DeconnexionClientsTcpMorts>false</DeconnexionClientsTcpMorts>"
            << "<ActivationUDP>true</ActivationUDP><PortUDP>" << PortUdp << "</PortUDP><PortTCP>" << PortTcp
            << "</PortTCP>" << AElementsConnexion << "</ParametresConnexionServeur></ROOT>\n";
        Base = Dossier / "data" / "Veltrane" / "TLX" / "SERVEUR" / "BaseServeur.tlx";
        fs::create_directories(Dossier / "registre");
        std::ofstream(Dossier / "registre" / "HKEY_LOCAL_MACHINE.xml")
            << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Registre><Cle Nom=\"Software\"><Cle Nom=\"Veltrane\">"
            << "<Cle Nom=\"Reseau\"><Valeur Nom=\"NbMaxIdentificationsParMinute\" Type=\"REG_DWORD\">0</Valeur>"
            << "</Cle></Cle></Cle></Registre>\n";
    }
    ~TDossierBanc() {
        std::error_code e;
        if (!Garde) fs::remove_all(Dossier, e);
    }
    fs::path Dossier, Base;
    bool Garde;
    uint16_t PortTcp = 0, PortUdp = 0;
};

// Raises the limit of open files of this process (and of the processes it starts).
void LeverLimiteFichiers(rlim_t ALimite) {
    rlimit r;
    if (getrlimit(RLIMIT_NOFILE, &r) == 0 && r.rlim_max > r.rlim_cur) {
        r.rlim_cur = std::min<rlim_t>(r.rlim_max, ALimite);
        setrlimit(RLIMIT_NOFILE, &r);
    }
}

class TClientBanc {
public:
    explicit TClientBanc(uint16_t APort, TypeStatutConnection AStatut = DemandeModif) : Client(APort) {
        const uint8_t identification = Client.Identifier(u"SPR", FromUtf8(kMotDePasse));
        const uint8_t authentification = identification == 0 ? Client.Authentifier() : 0xFF;
        const auto login = authentification == 0 ? Client.Login(AStatut) : std::pair{NonAutorise, uint8_t(0xFF)};
        if (login.first == NonAutorise)
            throw Exception(Format(u"connexion refusée (%d, %d, %d)",
                                   {int32_t(identification), int32_t(authentification), int32_t(login.second)}));
    }
    ComPtr<IInterlocuteur> Interlocuteur() {
        ComPtr<IInterlocuteur> i;
        CreerInterlocuteurClientUnique(kInterlocuteur, &Client.Point, GenreCommunicationTcp, Client.Connexion, i);
        return i;
    }
    // Sends an order and waits for its answer; raises with the error's text when it failed.
    void Envoyer(TOrdreReseau& AOrdre) {
        AOrdre.SetInterlocuteur(Interlocuteur().get());
        ComPtr<IResultat> resultat;
        AOrdre.Envoyer(&TComportementSynchrone::ClassInfo, 0, resultat);
        if (resultat && resultat->EstErreur())
            throw Exception(AOrdre.ClassName() + u" : " + TexteResultats(resultat.get(), true, u" / "));
    }
    // The whole stream of the base in service, as the pieces brought it, in AStockage's memory
    // (a buffer used before: its pages are already the process's, so that the download is not
    // timed with the faults of a fresh 100 MB).
    TBytes Telecharger(bool ASansCompression, TBytes AStockage = {}) {
        ComPtr<IInterlocuteur> i = Interlocuteur();
        auto demande = std::make_unique<TInfosProductionFluxNetBase>();
        demande->SansCompression = ASansCompression;
        const auto debut = Horloge::now();
        TCommandeDemanderInfosFlux ouverture(i.get(), std::move(demande));
        if (!Client.EnvoyerOrdre(ouverture)) throw Exception(u"ouverture refusée");
        DureeOuverture = Secondes(debut);
        TBytes recus = std::move(AStockage);
        recus.clear();
        recus.reserve(size_t(ouverture.Taille()));
        for (int64_t position = 0; position < ouverture.Taille(); position += TailleMaxMorceauFlux) {
            TCommandeDemanderFlux morceau(i.get(), ouverture.IdentTransfert(), int32_t(position),
                                          int32_t(std::min<int64_t>(TailleMaxMorceauFlux, ouverture.Taille() - position)));
            if (!Client.EnvoyerOrdre(morceau)) throw Exception(u"morceau refusé");
            recus.insert(recus.end(), morceau.Donnees().begin(), morceau.Donnees().end());
        }
        TCommandeSignalerTransfertFluxTermine fin(i.get(), ouverture.IdentTransfert(), true);
        Client.EnvoyerOrdre(fin);
        return recus;
    }
    // The base's stream sent in raw pieces, then closed: the server exploits it. The time of the
    // pieces alone goes to ADureeMorceaux when given.
    // The time from the first piece to the base in service goes to ADepuisMorceaux when given.
    void Envoyer(const TBytes& AOctets, double* ADureeMorceaux = nullptr, double* ADepuisMorceaux = nullptr) {
        const auto debut = Horloge::now();
        ComPtr<IInterlocuteur> i = Interlocuteur();
        auto infos = std::make_unique<TInfosExploitationFluxNetBase>();
        infos->SansCompression = true;
        TCommandeEnvoyerInfosFlux ouverture(i.get(), std::move(infos), int64_t(AOctets.size()));
        Envoyer(ouverture);
        const auto premier = Horloge::now();
        for (size_t p = 0; p < AOctets.size(); p += TailleMaxMorceauFlux) {
            TCommandeEnvoyerFlux morceau(i.get(), ouverture.IdentTransfert(), AOctets.data(), int64_t(AOctets.size()),
                                         int32_t(p));
            Envoyer(morceau);
        }
        if (ADureeMorceaux) *ADureeMorceaux = Secondes(debut);
        TCommandeSignalerTransfertFluxTermine fin(i.get(), ouverture.IdentTransfert(), true);
        Envoyer(fin);
        if (ADepuisMorceaux) *ADepuisMorceaux = Secondes(premier);
    }
    template <class I>
    ComPtr<I> Service(const TGUID& AListe) {
        ComPtr<IInfoServiceInvocable> info(new TInfoServiceInvocableAuto(I::Declaration()));
        ComPtr<IProxyServiceInvocable> proxy(new TProxyGeneriqueServiceInvocable(info.get(), false, -1));
        proxy->SetInvocateur(ComPtr<IInvocateurService>(new TInvocateurServiceInterlocuteur(Interlocuteur().get(), AListe)).get());
        Proxies.push_back(proxy);
        return Supports<I>(proxy);
    }

    TClientServeurEssai Client;
    std::vector<ComPtr<IProxyServiceInvocable>> Proxies;
    double DureeOuverture = 0; // the opening of the last download: the stream produced whole
};

double Mediane(std::vector<double> AValeurs) {
    std::sort(AValeurs.begin(), AValeurs.end());
    return AValeurs[AValeurs.size() / 2];
}

} // namespace
