// The real server executable end to end, on loopback ports: a first run creates its base and
// user base (its folders private, the guest's first password in a private file) and takes the
// super user's password from its file; then clients made of the project's client-side classes
// discover it over UDP, identify, answer the challenge, switch to enciphered frames and log in;
// one fetches the published base's proxies with their descriptors and creates a row of the
// base-operation log through its service; the client that took the base receives the change,
// one that did not receives nothing; a wrong password is refused and penalised; after SIGTERM
// and a restart the row is in the base, replayed from its journal. A base whose read reports
// problems starts, and the event journal holds each report.

#include "server/core/tests/ServeurEssai.h"
#include "server/application/ServicesInfosServeur.h"
#include "server/core/ServiceGestionProxies.h"
#include "server/transfers/CommandesTransfertFlux.h"
#include "server/transfers/InfosFluxServeur.h"
#include "storedtables/tests/BaseBrvEssai.h"
#include "tables/common/ServicesBase.h"
#include "transport/CommunicationUdp.h"
#include "transport/InterlocuteursReseau.h"
#include "transport/base/GestionDonneesAnnexesBaseXi.h"
#include "transport/invocation/NotificationsReseau.h"
#include "transport/invocation/OrdreInvocationService.h"
#include "users/GestionBaseUtilisateurs.h"

#include <cerrno>
#include <fcntl.h>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

TLX_SERVICE_IMPL(IServiceEssaiServeur)
TLX_CLASS_IMPL(essai_serveur::TServiceEssaiServeur)
TLX_CLASS_IMPL(TGestionBaseUtilisateursEssai)
TLX_CLASS_IMPL(TServiceUtilisateurEssai)
TLX_CLASS_IMPL(TBaseXiBrvEssai)
TLX_CLASS_IMPL(TPersonnalisationBrvEssai)
TLX_CLASS_IMPL(TNetBaseBrvEssai)

namespace fs = std::filesystem;

namespace {

using namespace essai_serveur;

constexpr const char* cMotDePasseBoutEnBout = "mot-de-passe-du-superviseur";
constexpr int32_t cInterlocuteurServeurBoutEnBout = 1;

// A free loopback port of the kind (SOCK_STREAM or SOCK_DGRAM), as the system hands them out.
uint16_t PortLibreBoutEnBout(int AType) {
    const int fd = socket(AF_INET, AType, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t n = sizeof a;
    getsockname(fd, reinterpret_cast<sockaddr*>(&a), &n);
    close(fd);
    return ntohs(a.sin_port);
}

// The real executable, its standard output read line by line.
class TProcessusServeurBoutEnBout {
public:
    explicit TProcessusServeurBoutEnBout(const fs::path& ADossier, const std::string& ANotification = {}) {
        std::vector<std::string> env = {"PATH=/usr/bin:/bin",
                                        "HOME=" + ADossier.string(),
                                        "XDG_DATA_HOME=" + (ADossier / "data").string(),
                                        "XDG_CONFIG_HOME=" + (ADossier / "config").string(),
                                        "TLX_LOCK_DIR=" + ADossier.string(),
                                        "TLX_FICHIER_MOT_DE_PASSE_SPR=" + (ADossier / "spr").string()};
        // As the service manager starts it: with its notification socket and the switch "svc".
        if (!ANotification.empty()) env.push_back("NOTIFY_SOCKET=" + ANotification);
        std::vector<char*> envp;
        for (auto& e : env) envp.push_back(e.data());
        envp.push_back(nullptr);
        int tube[2];
        if (pipe2(tube, O_CLOEXEC) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, tube[1], STDOUT_FILENO);
        std::string exe = TLX_SERVEUR;
        std::string svc = "-svc";
        char* argv[] = {exe.data(), ANotification.empty() ? nullptr : svc.data(), nullptr};
        if (posix_spawn(&FPid, exe.c_str(), &actions, nullptr, argv, envp.data()) != 0) FPid = -1;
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
    // SIGTERM; its exit status, -1 when it had to be killed.
    int Arreter() {
        if (FPid <= 0) return -1;
        kill(FPid, SIGTERM);
        const int pidfd = int(syscall(SYS_pidfd_open, FPid, 0));
        pollfd p{pidfd, POLLIN, 0};
        int r;
        do r = poll(&p, 1, 30000);
        while (r < 0 && errno == EINTR);
        close(pidfd);
        if (r == 0) kill(FPid, SIGKILL);
        int etat = 0;
        waitpid(FPid, &etat, 0);
        FPid = -1;
        return r == 0 ? -1 : etat;
    }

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
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = htons(uint16_t(StrToIntDef(FPortDistant, 0)));
        EnvoyerDatagramme(ATrame, ATaille, a);
    }
    void Detecte(const sockaddr_in& AAdresse, const TypeClientIP&) { Serveurs.push_back(ntohs(AAdresse.sin_port)); }

    std::vector<uint16_t> Serveurs;
};

class ServeurBoutEnBout : public essaitcp::AvecQt {
protected:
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
            << "</PortTCP></ParametresConnexionServeur></ROOT>\n";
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
    // A service of the server through interlocutor 1: of its own list (null identifier) or of the
    // list published under AListe; replies are read in AContexte (the client's copy of the base).
    template <class I>
    ComPtr<I> ServiceDistant(TClientServeurEssai& AClient, const TGUID& AListe, IContexteSerialisation* AContexte = nullptr) {
        ComPtr<IInterlocuteur> interlocuteur;
        CreerInterlocuteurClientUnique(cInterlocuteurServeurBoutEnBout, &AClient.Point, GenreCommunicationTcp,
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
    // Takes the published base as a client does before working on it: the whole base, in pieces,
    // then the transfer closed.
    static void PrendreBase(TClientServeurEssai& AClient) {
        TCommandeDemanderInfosFlux ouverture(nullptr, std::make_unique<TInfosProductionFluxNetBase>());
        ASSERT_TRUE(AClient.EnvoyerOrdre(ouverture, 0, cInterlocuteurServeurBoutEnBout));
        ASSERT_GT(ouverture.Taille(), 0);
        constexpr int64_t piece = 1 << 20;
        for (int64_t position = 0; position < ouverture.Taille(); position += piece) {
            TCommandeDemanderFlux demande(nullptr, ouverture.IdentTransfert(), int32_t(position),
                                          int32_t(std::min(piece, ouverture.Taille() - position)));
            ASSERT_TRUE(AClient.EnvoyerOrdre(demande, 0, cInterlocuteurServeurBoutEnBout));
        }
        TCommandeSignalerTransfertFluxTermine fin(nullptr, ouverture.IdentTransfert(), true);
        ASSERT_TRUE(AClient.EnvoyerOrdre(fin, 0, cInterlocuteurServeurBoutEnBout));
    }
    // The broadcasts of committed commands a client received.
    static size_t Notifications(const TClientServeurEssai& AClient) {
        return AClient.Point.Nombre(TNotificationsReseau::ClassInfo.Name);
    }
    fs::path DossierDonnees() const { return Dossier / "data" / "Veltrane" / "TLX" / "SERVEUR"; }
    std::string Journal() const {
        std::ifstream f(Dossier / "data" / "Veltrane" / "tlxserveur" / "JournalEvenements" / "Journal.log");
        return {std::istreambuf_iterator<char>(f), {}};
    }
    // Whether the server's event journal holds the text.
    bool JournalContient(const std::string& ATexte) const { return Journal().find(ATexte) != std::string::npos; }
    std::string LigneEnService() const {
        return "tlxserveur : en service sur TCP " + std::to_string(PortTcp) + " et UDP " + std::to_string(PortUdp) +
               ", données dans " + (Dossier / "data" / "Veltrane" / "TLX" / "SERVEUR").string() + "/";
    }

    fs::path Dossier;
    uint16_t PortTcp = 0, PortUdp = 0;
    std::vector<std::unique_ptr<TClientServeurEssai>> Clients;
    std::vector<ComPtr<IProxyServiceInvocable>> Proxies;
};

} // namespace

TEST_F(ServeurBoutEnBout, ClientsDiscoverLogInShareAChangeAndTheChangeOutlivesARestart) {
    const fs::path base = Dossier / "data" / "Veltrane" / "TLX" / "SERVEUR" / "BaseServeur.tlx";
    uint32_t cree = 0;
    {
        TCoupleBrvEssai copie; // a client's copy of the base, in which it reads what it receives
        copie.Net->InitialiserBaseVide({}, false);
        TProcessusServeurBoutEnBout serveur(Dossier);
        ASSERT_EQ(serveur.Ligne(), LigneEnService());
        EXPECT_TRUE(fs::exists(base)) << "the first run creates the start base";
        // With its backup and archive folders, private to the service like its other folders.
        for (const char* dossier : {"SAUVEGARDES", "ARCHIVES"}) {
            struct stat etat {};
            ASSERT_EQ(lstat((DossierDonnees() / dossier).c_str(), &etat), 0) << dossier;
            EXPECT_EQ(etat.st_mode & 07777, 0700u) << dossier;
        }

        // Both clients discover it over UDP.
        TDecouverteUdpBoutEnBout decouvertes[2];
        for (TDecouverteUdpBoutEnBout& decouverte : decouvertes) {
            ASSERT_TRUE(decouverte.Demander(PortUdp));
            ASSERT_TRUE(essaitcp::Attendre([&] { return !decouverte.Serveurs.empty(); }));
            EXPECT_EQ(decouverte.Serveurs.front(), PortUdp);
        }

        // Identification, challenge, enciphered frames and log-in, for three clients.
        TClientServeurEssai& auteur = NouveauClient();
        TClientServeurEssai& lecteur = NouveauClient();
        TClientServeurEssai& temoin = NouveauClient();
        ASSERT_EQ(auteur.SeConnecter(u"SPR", FromUtf8(cMotDePasseBoutEnBout), DemandeModif), AutoriseModif);
        ASSERT_EQ(lecteur.SeConnecter(u"SPR", FromUtf8(cMotDePasseBoutEnBout), DemandeConsult), AutoriseConsult);
        ASSERT_EQ(temoin.SeConnecter(u"SPR", FromUtf8(cMotDePasseBoutEnBout), DemandeConsult), AutoriseConsult);

        // The published base's list gives its proxies, each with its service's descriptor, and
        // the annex data of its calls, read in the client's copy of the base.
        {
            const TGUID liste = ServiceDistant<IServiceBasePubliee>(auteur, TGUID{})->IdentifiantReseauBasePubliee();
            TypeTableauProxies proxies, notifications;
            ComPtr<IGestionDonneesAnnexes> annexes;
            ServiceDistant<IServiceGestionProxies>(auteur, liste, copie.Net->Contexte())
                ->RecupererProxies(2, proxies, annexes, notifications);
            const auto trouve = std::find_if(proxies.begin(), proxies.end(), [](const ComPtr<IProxyServiceInvocable>& p) {
                TGUID guid{};
                p->GetGuidService(guid);
                return guid == IServiceInformationBase::IID;
            });
            ASSERT_NE(trouve, proxies.end());
            ComPtr<IInfoServiceInvocable> descripteur;
            Supports<IAvecInfoServiceInvocable>(*trouve)->GetInfoServiceInvocable(descripteur);
            ASSERT_TRUE(descripteur);
            EXPECT_EQ(descripteur->NombreMethodes(),
                      3 + int32_t(IServiceInformationBase::Declaration().Methodes.size()));
            auto* gestion = dynamic_cast<TGestionDonneesAnnexesBaseXi*>(annexes.get());
            ASSERT_TRUE(gestion);
            EXPECT_EQ(gestion->BaseXi(), copie.BaseXi.get());
        }

        // One creates a row through the base's service; the client that took the base receives
        // the change, the one that did not receives nothing.
        PrendreBase(lecteur);
        JournalBase(auteur)->Creer(IBO_ImportSCO, cree);
        EXPECT_NE(cree, 0u);
        EXPECT_TRUE(essaitcp::Attendre([&] { return Notifications(lecteur) == 1; }));
        essaitcp::Traiter(20);
        EXPECT_EQ(Notifications(temoin), 0u);
        EXPECT_EQ(Notifications(auteur), 0u);

        // The guest's first password is in its private file, not in the journal, and it opens
        // the guest account (whose status stays pending).
        {
            const fs::path fichier = DossierDonnees() / cNomFichierMotDePasseInvite;
            struct stat etat {};
            ASSERT_EQ(lstat(fichier.c_str(), &etat), 0);
            EXPECT_EQ(etat.st_mode & 07777, 0600u);
            std::string motDePasse;
            std::getline(std::ifstream(fichier), motDePasse);
            ASSERT_EQ(motDePasse.size(), 16u);
            EXPECT_FALSE(JournalContient(motDePasse));
            EXPECT_TRUE(JournalContient(fichier.string()));
            TClientServeurEssai& invite = NouveauClient();
            ASSERT_EQ(invite.Identifier(u"INV", FromUtf8(motDePasse)), LoginOk);
            ASSERT_EQ(invite.Authentifier(), LoginOk);
            EXPECT_EQ(invite.Login(DemandeInvite), std::make_pair(DemandeInvite, uint8_t(LoginOk)));
        }

        // A wrong password: the challenge's answer is refused, the log-in too, and each failure
        // costs its address points; at the third the address is blacklisted, and the security
        // journal says so.
        TClientServeurEssai& intrus = NouveauClient();
        EXPECT_EQ(intrus.Identifier(u"SPR", u"pas le bon"), 0);
        EXPECT_EQ(intrus.Authentifier(), MotDePasseIncorrect);
        EXPECT_EQ(intrus.Login(DemandeModif).first, NonAutorise);
        EXPECT_FALSE(JournalContient("Blacklistage"));
        for (int i = 0; i < 2; ++i) {
            intrus.Identifier(u"SPR", u"pas le bon");
            EXPECT_EQ(intrus.Authentifier(), MotDePasseIncorrect);
        }
        EXPECT_TRUE(essaitcp::Attendre([&] { return JournalContient("\"Sécurité\", \"Informations\", \"Blacklistage\""); }, 10));

        Proxies.clear();
        Clients.clear();
        EXPECT_EQ(serveur.Arreter(), 0);
    }
    // The restarted server serves the base, the row replayed from its journal.
    TProcessusServeurBoutEnBout serveur(Dossier);
    ASSERT_EQ(serveur.Ligne(), LigneEnService());
    const fs::path copie = Dossier / "copie.tlx";
    fs::copy_file(base, copie);
    TCoupleBrvEssai lue;
    lue.Lire(FromUtf8(copie.string()));
    EXPECT_NE(lue.BaseXi->Informations->NumeroDeIdent(cree), 0u);
    EXPECT_EQ(serveur.Arreter(), 0);
}

namespace {

// The stored names of the DATA sections of a base file, and the bytes of its CMD sections
// (strings: a 32-bit length, then the bytes; the PARAM section from byte 320).
struct TSectionsBoutEnBout {
    std::vector<std::string> Donnees;
    std::string Commandes;
};
TSectionsBoutEnBout LireSectionsBoutEnBout(const std::string& AOctets) {
    TSectionsBoutEnBout sections;
    size_t p = 320;
    auto entier = [&] {
        int32_t v = 0;
        if (p + 4 <= AOctets.size()) std::memcpy(&v, AOctets.data() + p, 4);
        p += 4;
        return v;
    };
    auto chaine = [&] {
        const int32_t n = entier();
        std::string texte = AOctets.substr(std::min(p, AOctets.size()), size_t(std::max(n, 0)));
        p += size_t(std::max(n, 0));
        return texte;
    };
    if (chaine() != "PARAM") return sections;
    p += size_t(entier());
    while (p < AOctets.size()) {
        const std::string marqueur = chaine();
        if (marqueur == "DATA") {
            sections.Donnees.push_back(chaine());
            chaine();
            p += size_t(entier());
        } else if (marqueur == "CMD") {
            const size_t taille = size_t(entier());
            sections.Commandes += AOctets.substr(std::min(p, AOctets.size()), taille);
            p += taille;
        } else {
            break;
        }
    }
    return sections;
}

std::string ChaineStockee(const std::string& ATexte) {
    const int32_t n = int32_t(ATexte.size());
    return std::string(reinterpret_cast<const char*>(&n), 4) + ATexte;
}

} // namespace

// A base whose DATA section was renamed and whose journal holds a command of that unknown block
// still starts; the event journal holds both reports with their texts, and the start line says
// the base was read with problems.
TEST_F(ServeurBoutEnBout, WhatTheReadOfTheBaseReportsReachesTheJournal) {
    const fs::path base = DossierDonnees() / "BaseServeur.tlx";
    {
        TProcessusServeurBoutEnBout serveur(Dossier);
        ASSERT_EQ(serveur.Ligne(), LigneEnService());
        TClientServeurEssai& auteur = NouveauClient();
        ASSERT_EQ(auteur.SeConnecter(u"SPR", FromUtf8(cMotDePasseBoutEnBout), DemandeModif), AutoriseModif);
        uint32_t cree = 0;
        JournalBase(auteur)->Creer(IBO_ImportSCO, cree);
        Proxies.clear();
        Clients.clear();
        serveur.Tuer(); // the row stays in the journal: a stop would save the base whole
    }
    // The block the journal's command names, renamed everywhere (same length).
    std::string octets;
    {
        std::ifstream f(base, std::ios::binary);
        octets.assign(std::istreambuf_iterator<char>(f), {});
    }
    const TSectionsBoutEnBout sections = LireSectionsBoutEnBout(octets);
    std::string nom;
    for (const std::string& d : sections.Donnees)
        if (sections.Commandes.find(ChaineStockee(d)) != std::string::npos) nom = d;
    ASSERT_FALSE(nom.empty());
    const std::string ancien = ChaineStockee(nom), nouveau = ChaineStockee(std::string(nom.size(), 'Z'));
    for (size_t p = octets.find(ancien); p != std::string::npos; p = octets.find(ancien, p + 1))
        octets.replace(p, ancien.size(), nouveau);
    {
        std::ofstream f(base, std::ios::binary | std::ios::trunc);
        f << octets;
    }

    TProcessusServeurBoutEnBout serveur(Dossier);
    EXPECT_EQ(serveur.Ligne(), LigneEnService() + ", base lue avec des problèmes (voir le journal des évènements)");
    const std::string zz(nom.size(), 'Z');
    // The journal's texts are script strings: a quote is escaped.
    EXPECT_TRUE(JournalContient("\"Avertissement\", \"Lecture de la base\"") &&
                JournalContient("La netdonnee " + zz + " est écrite dans le fichier mais n\\'est plus connue (peut-être normal)"));
    EXPECT_TRUE(JournalContient("\"Anomalie\", \"Lecture de la base\"") &&
                JournalContient("Commande de la donnée inconnue " + zz + " ignorée"));
    EXPECT_EQ(serveur.Arreter(), 0);
}

// Under systemd the unit reports ready once the launch has put the base in service: both
// listeners answer by then, and the status says where.
TEST_F(ServeurBoutEnBout, UnderSystemdReadyComesOnceBothListenersAreUp) {
    const std::string chemin = (Dossier / "notify").string();
    const int fd = socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_un a{};
    a.sun_family = AF_UNIX;
    std::strncpy(a.sun_path, chemin.c_str(), sizeof a.sun_path - 1);
    ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);

    TProcessusServeurBoutEnBout serveur(Dossier, chemin);
    pollfd p{fd, POLLIN, 0};
    ASSERT_EQ(poll(&p, 1, 30000), 1);
    char b[1024];
    const ssize_t n = recv(fd, b, sizeof b, 0);
    ASSERT_GT(n, 0);
    const std::string pret(b, size_t(n));
    EXPECT_EQ(pret, "READY=1\nSTATUS=" + LigneEnService());

    const int tcp = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in s{};
    s.sin_family = AF_INET;
    s.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    s.sin_port = htons(PortTcp);
    EXPECT_EQ(connect(tcp, reinterpret_cast<sockaddr*>(&s), sizeof s), 0);
    close(tcp);
    TDecouverteUdpBoutEnBout decouverte;
    ASSERT_TRUE(decouverte.Demander(PortUdp));
    EXPECT_TRUE(essaitcp::Attendre([&] { return !decouverte.Serveurs.empty(); }));

    EXPECT_EQ(serveur.Arreter(), 0);
    close(fd);
}

// A user-base file that cannot be opened ends the start without a message of its own: the
// journal holds the launch and the stop, and nothing listens.
TEST_F(ServeurBoutEnBout, AUserBaseThatCannotBeOpenedEndsTheStart) {
    fs::create_directories(Dossier / "data" / "Veltrane" / "TLX" / "SERVEUR" / "Tlx2012.profils");
    TProcessusServeurBoutEnBout serveur(Dossier);
    EXPECT_EQ(serveur.Ligne(), "");
    EXPECT_EQ(WEXITSTATUS(serveur.Arreter()), 1);
    EXPECT_TRUE(JournalContient("\"Lancement application\""));
    EXPECT_TRUE(JournalContient("\"Arrêt application\""));
    EXPECT_FALSE(fs::exists(Dossier / "data" / "Veltrane" / "TLX" / "SERVEUR" / "BaseServeur.tlx"));
}
