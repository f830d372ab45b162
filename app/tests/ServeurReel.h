#pragma once
// What the tests that start the real server executable share: free loopback ports, the
// process with its standard output read line by line, discovery over UDP made of the
// project's classes, and a fixture that writes the listening settings (and any other elements
// of their section) in the settings file before the first run, then serves clients made of
// the project's client-side classes, and their stream transfers.

#include "foundation/rtl/Encoding.h"
#include "foundation/rtl/Streams.h"
#include "foundation/serialisation/BinaryFormatterWithSize.h"
#include "server/core/tests/ServeurEssai.h"
#include "server/application/ServicesInfosServeur.h"
#include "server/transfers/CommandesTransfertFlux.h"
#include "server/transfers/InfosFluxServeur.h"
#include "storedtables/tests/BaseBrvEssai.h"
#include "tables/common/ServicesBase.h"
#include "transport/CommunicationUdp.h"
#include "transport/FluxZlib.h"
#include "transport/InterlocuteursReseau.h"
#include "transport/invocation/NotificationsReseau.h"
#include "transport/invocation/OrdreInvocationService.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <poll.h>
#include <random>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

namespace essai_reel {

namespace fs = std::filesystem;
using namespace essai_serveur;

inline constexpr const char* cMotDePasseBoutEnBout = "mot-de-passe-du-superviseur";
inline constexpr int32_t cInterlocuteurServeurBoutEnBout = 1;

// The loopback address with APort.
inline sockaddr_in AdresseBoucleBoutEnBout(uint16_t APort) {
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(APort);
    return a;
}

// A free loopback port of the kind (SOCK_STREAM or SOCK_DGRAM), drawn below the system's range of
// ephemeral ports: a port the system hands out could be taken, between this probe and the
// server's bind, by the client socket of another test running beside this one.
inline uint16_t PortLibreBoutEnBout(int AType) {
    static std::mt19937 hasard(std::random_device{}());
    std::uniform_int_distribution<int> tirage(20000, 32000);
    for (int essai = 0; essai < 1000; ++essai) {
        const int fd = socket(AF_INET, AType, 0);
        sockaddr_in a = AdresseBoucleBoutEnBout(uint16_t(tirage(hasard)));
        const bool libre = bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
        close(fd);
        if (libre) return ntohs(a.sin_port);
    }
    return 0;
}

// The real executable, its standard output read line by line.
class TProcessusServeurBoutEnBout {
public:
    // AEnvironnement: variables ("NAME=value") in place of those of the same name, or added;
    // ACommutateurs: more switches on its command line; AExecutable: a copy of the server to run
    // instead of the built one; AAvecErreurs: its standard error read with its output, in the
    // same lines.
    explicit TProcessusServeurBoutEnBout(const fs::path& ADossier, const std::string& ANotification = {},
                                         const std::vector<std::string>& AEnvironnement = {},
                                         std::vector<std::string> ACommutateurs = {},
                                         std::string AExecutable = TLX_SERVEUR, bool AAvecErreurs = false) {
        std::vector<std::string> env = {"PATH=/usr/bin:/bin",
                                        "HOME=" + ADossier.string(),
                                        "XDG_DATA_HOME=" + (ADossier / "data").string(),
                                        "XDG_CONFIG_HOME=" + (ADossier / "config").string(),
                                        "TLX_LOCK_DIR=" + ADossier.string(),
                                        "TLX_FICHIER_MOT_DE_PASSE_SPR=" + (ADossier / "spr").string()};
        // As the service manager starts it: with its notification socket and the switch "svc".
        if (!ANotification.empty()) env.push_back("NOTIFY_SOCKET=" + ANotification);
        for (const std::string& v : AEnvironnement) {
            const std::string nom = v.substr(0, v.find('=') + 1);
            auto it = std::find_if(env.begin(), env.end(), [&](const std::string& e) { return e.starts_with(nom); });
            if (it != env.end()) *it = v;
            else env.push_back(v);
        }
        std::vector<char*> envp;
        for (auto& e : env) envp.push_back(e.data());
        envp.push_back(nullptr);
        int tube[2];
        if (pipe2(tube, O_CLOEXEC) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, tube[1], STDOUT_FILENO);
        if (AAvecErreurs) posix_spawn_file_actions_adddup2(&actions, tube[1], STDERR_FILENO);
        std::string& exe = AExecutable;
        if (!ANotification.empty()) ACommutateurs.insert(ACommutateurs.begin(), "-svc");
        std::vector<char*> argv = {exe.data()};
        for (std::string& c : ACommutateurs) argv.push_back(c.data());
        argv.push_back(nullptr);
        if (posix_spawn(&FPid, exe.c_str(), &actions, nullptr, argv.data(), envp.data()) != 0) FPid = -1;
        posix_spawn_file_actions_destroy(&actions);
        close(tube[1]);
        FSortie = tube[0];
    }
    ~TProcessusServeurBoutEnBout() {
        if (FPid > 0) Arreter();
        if (FSortie >= 0) close(FSortie);
    }
    // The next line of its output; empty after the delay or at its end.
    std::string Ligne(int ADelaiMs = 30000) {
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
    // SIGKILL, as a crash would end it: what was committed is in the base's journal only.
    void Tuer() {
        if (FPid <= 0) return;
        kill(FPid, SIGKILL);
        waitpid(FPid, nullptr, 0);
        FPid = -1;
    }
    // What it writes until it ends (or ADelaiMs passes without a byte).
    std::string Reste(int ADelaiMs = 30000) {
        std::string tout = std::move(FTampon);
        FTampon.clear();
        char b[512];
        for (pollfd p{FSortie, POLLIN, 0}; poll(&p, 1, ADelaiMs) > 0;) {
            const ssize_t n = read(FSortie, b, sizeof b);
            if (n <= 0) break;
            tout.append(b, size_t(n));
        }
        return tout;
    }
    // Its end, asked nothing: its exit status, -1 when a signal ended it or it had to be killed
    // (after ADelaiMs).
    int Attendre(int ADelaiMs = 30000) {
        const int etat = AttendreFin(ADelaiMs);
        return etat >= 0 && WIFEXITED(etat) ? WEXITSTATUS(etat) : -1;
    }
    // SIGTERM; its exit status, -1 when it had to be killed (after ADelaiMs).
    int Arreter(int ADelaiMs = 30000) {
        if (FPid <= 0) return -1;
        kill(FPid, SIGTERM);
        return AttendreFin(ADelaiMs);
    }
    // Its wait status once it ends by itself; -1 when it had to be killed (after ADelaiMs).
    int AttendreFin(int ADelaiMs = 30000) {
        if (FPid <= 0) return -1;
        const int pidfd = int(syscall(SYS_pidfd_open, FPid, 0));
        pollfd p{pidfd, POLLIN, 0};
        int r;
        do r = poll(&p, 1, ADelaiMs);
        while (r < 0 && errno == EINTR);
        close(pidfd);
        if (r == 0) kill(FPid, SIGKILL);
        int etat = 0;
        waitpid(FPid, &etat, 0);
        FPid = -1;
        return r == 0 ? -1 : etat;
    }

    pid_t Pid() const { return FPid; }
    // A memory figure of its status in /proc ("VmRSS": resident now, "VmHWM": its peak), in
    // bytes; 0 when it cannot be read.
    uint64_t Memoire(const std::string& AChamp) const {
        std::ifstream statut("/proc/" + std::to_string(FPid) + "/status");
        std::string ligne;
        while (std::getline(statut, ligne))
            if (ligne.rfind(AChamp + ":", 0) == 0) return std::stoull(ligne.substr(AChamp.size() + 1)) * 1024;
        return 0;
    }
    uint64_t MemoireResidente() const { return Memoire("VmRSS"); }

private:
    pid_t FPid = -1;
    int FSortie = -1;
    std::string FTampon;
};

// Discovery: the project's UDP presence engine, its requests sent to the server's loopback
// port instead of the network's broadcast addresses.
class TDecouverteUdpBoutEnBout : public TCommunicationUdpServeur {
public:
    TDecouverteUdpBoutEnBout() : TCommunicationUdpServeur(nullptr, nullptr) {
        FAdresseLocal = u"127.0.0.1";
        FPortLocal = u"0";
        FGenreApplication = GP_Client;
    }
    // Listens on a free port, then asks the server at APort who is present.
    bool Demander(uint16_t APort) {
        if (!Activer(true)) return false;
        SurDetectionServeurPresent = Methode<&TDecouverteUdpBoutEnBout::Detecte>(this);
        FPortDistant = FromUtf8(std::to_string(APort));
        DemanderServeursPresents(nullptr);
        return true;
    }
    void EnvoyerTrame(const TypeInfosEchange& AInfos, const uint8_t* ATrame, uint32_t ATaille) override {
        if (AInfos.Genre != GE_Diffusion) return TCommunicationUdpServeur::EnvoyerTrame(AInfos, ATrame, ATaille);
        const sockaddr_in a = AdresseBoucleBoutEnBout(uint16_t(StrToIntDef(FPortDistant, 0)));
        EnvoyerDatagramme(ATrame, ATaille, a);
    }
    void Detecte(const sockaddr_in& AAdresse, const TypeClientIP&) { Serveurs.push_back(ntohs(AAdresse.sin_port)); }

    std::vector<uint16_t> Serveurs;
};

inline TBytes CompresserBoutEnBout(const TBytes& AOctets) {
    TMemoryStream flux;
    {
        TZCompressionStream z(&flux);
        z.WriteBuffer(AOctets.data(), int32_t(AOctets.size()));
    }
    const auto* p = static_cast<const uint8_t*>(flux.Memory());
    return TBytes(p, p + flux.Size());
}

// Stream transfers as a logged-in client makes them, through its connection: each order waits
// for its answer; a refusal comes back as the server's error (MessageDuRefus).
class TTransfertsBoutEnBout {
public:
    explicit TTransfertsBoutEnBout(TClientServeurEssai& AClient) {
        CreerInterlocuteurClientUnique(cInterlocuteurServeurBoutEnBout, &AClient.Point, GenreCommunicationTcp,
                                       AClient.Connexion, FInterlocuteur);
    }
    template <class O>
    void Envoyer(O& AOrdre) {
        ComPtr<IResultat> resultat;
        AOrdre.Envoyer(&TComportementSynchrone::ClassInfo, 0, resultat);
    }
    int32_t OuvrirEnvoi(std::unique_ptr<TInfosFlux> AInfos, int64_t ATaille) {
        TCommandeEnvoyerInfosFlux annonce(FInterlocuteur.get(), std::move(AInfos), ATaille);
        Envoyer(annonce);
        return annonce.IdentTransfert();
    }
    void EnvoyerMorceau(int32_t AIdent, int64_t APosition, TBytes AOctets) {
        TCommandeEnvoyerFlux piece(FInterlocuteur.get(), AIdent, int32_t(APosition), std::move(AOctets));
        Envoyer(piece);
    }
    void Fermer(int32_t AIdent) {
        TCommandeSignalerTransfertFluxTermine fin(FInterlocuteur.get(), AIdent, true);
        Envoyer(fin);
    }
    // The bytes, as they travel, in pieces of 1 MiB, then the closing.
    void Televerser(std::unique_ptr<TInfosFlux> AInfos, const TBytes& AOctets) {
        const int32_t ident = OuvrirEnvoi(std::move(AInfos), int64_t(AOctets.size()));
        for (size_t position = 0; position < AOctets.size(); position += size_t(TailleMaxMorceauFlux)) {
            const size_t fin = std::min(AOctets.size(), position + size_t(TailleMaxMorceauFlux));
            EnvoyerMorceau(ident, int64_t(position), TBytes(AOctets.begin() + ptrdiff_t(position), AOctets.begin() + ptrdiff_t(fin)));
        }
        Fermer(ident);
    }
    // The stream produced for the information, inflated.
    TBytes Telecharger(std::unique_ptr<TInfosFlux> AInfos) {
        TCommandeDemanderInfosFlux demande(FInterlocuteur.get(), std::move(AInfos));
        Envoyer(demande);
        TBytes recu;
        for (int64_t position = 0; position < demande.Taille(); position += TailleMaxMorceauFlux) {
            TCommandeDemanderFlux piece(FInterlocuteur.get(), demande.IdentTransfert(), int32_t(position),
                                        int32_t(std::min<int64_t>(TailleMaxMorceauFlux, demande.Taille() - position)));
            Envoyer(piece);
            recu.insert(recu.end(), piece.Donnees().begin(), piece.Donnees().end());
        }
        Fermer(demande.IdentTransfert());
        TMemoryStream flux;
        flux.WriteBuffer(recu.data(), int32_t(recu.size()));
        flux.SetPosition(0);
        TZDecompressionStream z(&flux, int64_t(1) << 30);
        TBytes clair;
        uint8_t tampon[65536];
        while (const int32_t n = z.Read(tampon, sizeof tampon)) clair.insert(clair.end(), tampon, tampon + n);
        return clair;
    }

private:
    ComPtr<IInterlocuteur> FInterlocuteur;
};

// The base a client takes (the file's name then the file, as the server sends them), read from a
// file of its own; AResultat: what its read reported.
inline std::unique_ptr<TCoupleBrvEssai> BaseRecueBoutEnBout(const TBytes& AOctets, const fs::path& AFichier,
                                                            ComPtr<IResultat>& AResultat) {
    TMemoryStream recu;
    recu.WriteBuffer(AOctets.data(), int32_t(AOctets.size()));
    recu.SetPosition(0);
    TBinaryFormatterWithSize formateur(TEncoding::UTF8(), true, &recu, false);
    String nom;
    formateur.ReadString(nom);
    TMemoryStream fichier;
    formateur.ReadStream(&fichier);
    fichier.SaveToFile(FromUtf8(AFichier.string()));
    auto base = std::make_unique<TCoupleBrvEssai>();
    AResultat = base->Lire(FromUtf8(AFichier.string()));
    return base;
}

inline std::unique_ptr<TInfosFluxParametresUtilisateur> ParametresDe(uint32_t AUtilisateur) {
    auto infos = std::make_unique<TInfosFluxParametresUtilisateur>();
    infos->NumeroUtilisateur = AUtilisateur;
    infos->Produit = PVQ_TLX;
    infos->GenreBase = GBD_BasePubliee;
    return infos;
}

class ServeurBoutEnBout : public essaitcp::AvecQt {
protected:
    // More elements of the listening settings' section (limits of connections).
    virtual std::string ElementsConnexion() const { return {}; }
    void SetUp() override {
        essaitcp::AvecQt::SetUp();
        Dossier = fs::temp_directory_path() / ("tlx-bout-en-bout-" + std::to_string(getpid()));
        fs::remove_all(Dossier);
        fs::create_directories(Dossier);
        {
            const mode_t ancien = umask(077);
            std::ofstream(Dossier / "spr") << cMotDePasseBoutEnBout << "\n";
            umask(ancien);
        }
        PortTcp = PortLibreBoutEnBout(SOCK_STREAM);
        PortUdp = PortLibreBoutEnBout(SOCK_DGRAM);
        // The listening settings in the settings file, before the first run.
        const fs::path config = Dossier / "config" / "Veltrane" / "TLX" / "SERVEUR";
        fs::create_directories(config);
        for (fs::path p = config; p != Dossier; p = p.parent_path())
            fs::permissions(p, fs::perms::owner_all, fs::perm_options::replace);
        const mode_t ancien = umask(077);
        std::ofstream(config / "tlxserveur.xcfg")
            << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ROOT VERSION=\"22.0.1.11\">"
            << "<ParametresConnexionServeur VERSION=\"1\"><DeconnexionClientsTcpMorts>false</DeconnexionClientsTcpMorts>"
            << "<ActivationUDP>true</ActivationUDP><PortUDP>" << PortUdp << "</PortUDP><PortTCP>" << PortTcp
            << "</PortTCP>" << ElementsConnexion() << "</ParametresConnexionServeur></ROOT>\n";
        umask(ancien);
    }
    void TearDown() override {
        Proxies.clear();
        Clients.clear();
        essaitcp::AvecQt::TearDown();
        fs::remove_all(Dossier);
    }

    TClientServeurEssai& NouveauClient() {
        Clients.push_back(std::make_unique<TClientServeurEssai>(PortTcp));
        EXPECT_NE(Clients.back()->Connexion, 0);
        return *Clients.back();
    }
    // A service of the server through interlocutor 1 (or AInterlocuteur): of its own list (null
    // identifier) or of the list published under AListe; replies are read in AContexte (the
    // client's copy of the base).
    template <class I>
    ComPtr<I> ServiceDistant(TClientServeurEssai& AClient, const TGUID& AListe,
                             IContexteSerialisation* AContexte = nullptr,
                             int32_t AInterlocuteur = cInterlocuteurServeurBoutEnBout) {
        ComPtr<IInterlocuteur> interlocuteur;
        CreerInterlocuteurClientUnique(AInterlocuteur, &AClient.Point, GenreCommunicationTcp,
                                       AClient.Connexion, interlocuteur);
        if (AContexte) interlocuteur->SetContexte(AContexte);
        ComPtr<IInfoServiceInvocable> info(new TInfoServiceInvocableAuto(I::Declaration()));
        ComPtr<IProxyServiceInvocable> proxy(new TProxyGeneriqueServiceInvocable(info.get(), false, -1));
        proxy->SetInvocateur(
            ComPtr<IInvocateurService>(new TInvocateurServiceInterlocuteur(interlocuteur.get(), AListe)).get());
        Proxies.push_back(proxy);
        return Supports<I>(proxy);
    }
    // The base-operation log of the base in service, as a client finds it: the published-base
    // service names the base's list.
    ComPtr<IServiceInformationBase> JournalBase(TClientServeurEssai& AClient) {
        const TGUID liste = ServiceDistant<IServiceBasePubliee>(AClient, TGUID{})->IdentifiantReseauBasePubliee();
        EXPECT_NE(liste, TGUID{});
        return ServiceDistant<IServiceInformationBase>(AClient, liste);
    }
    // The broadcasts of committed commands a client received.
    static size_t Notifications(const TClientServeurEssai& AClient) {
        return AClient.Point.Nombre(TNotificationsReseau::ClassInfo.Name);
    }
    // The data folder of the server (its bases, its user base).
    fs::path DossierDonnees() const { return Dossier / "data" / "Veltrane" / "TLX" / "SERVEUR"; }
    // The server's event journal as it stands (told when a test fails on what it holds).
    std::string Journal() const {
        std::ifstream f(Dossier / "data" / "Veltrane" / "tlxserveur" / "JournalEvenements" / "Journal.log");
        return {std::istreambuf_iterator<char>(f), {}};
    }
    // Whether the server's event journal holds the text.
    bool JournalContient(const std::string& ATexte) const { return JournalCompte(ATexte) > 0; }
    // How many times it holds it.
    size_t JournalCompte(const std::string& ATexte) const {
        const std::string tout = Journal();
        size_t n = 0;
        for (size_t p = tout.find(ATexte); p != std::string::npos; p = tout.find(ATexte, p + 1)) ++n;
        return n;
    }
    std::string LigneEnService() const {
        return "tlxserveur : en service sur TCP " + std::to_string(PortTcp) + " et UDP " + std::to_string(PortUdp) +
               ", données dans " + (Dossier / "data" / "Veltrane" / "TLX" / "SERVEUR").string() + "/";
    }

    fs::path Dossier;
    uint16_t PortTcp = 0, PortUdp = 0;
    std::vector<std::unique_ptr<TClientServeurEssai>> Clients;
    std::vector<ComPtr<IProxyServiceInvocable>> Proxies;
};

} // namespace essai_reel
