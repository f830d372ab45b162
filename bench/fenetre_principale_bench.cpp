// Opening the administration window on a large school, in this process as the program runs in
// window mode (the window module loaded, its application object, the server started): the
// window made and shown, its first show opening the start base (10,000 placed courses, one
// room link each, 100 rooms) and putting it in service, and its first paint;
// against the headless start of the same base: the start base opened and put in service as the
// program does without a window, in the same run.
//
//   fenetre_principale   the window's opening over the headless start (goal <= 1.3)
//
// Between two measures the window is freed, the server stopped and the base closed, untimed.
// Each side reads the thread's processor time; the lowest of alternated measures per round, the
// median ratio over the rounds (TLX_BANC_TOURS, default 11).

#include "bench/RatiosBanc.h"
#include "bench/TransactionBanc.h"
#include "data/persistence/ListeNetBases.h"
#include "data/persistence/NetBase.h"
#include "data/settings/ParametresBrv_Annee.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "data/valuetypes/PlaceEtDuree.h"
#include "foundation/objects/DictionnaireExtensions.h"
#include "foundation/serialisation/Resultat.h"
#include "host/ApplicationQt.h"
#include "host/ApplicationServeurTlx.h"
#include "host/ApplicationVeltrane.h"
#include "host/ModeFenetres.h"
#include "host/ParametresProcessus.h"
#include "host/Patience.h"
#include "host/ServiceNTVeltrane.h"
#include "platform/InstanceLock.h"
#include "platform/Processus.h"
#include "queries/schema/BaseXiBrv.h"
#include "server/miseenservice/AdministrationFenetre.h"
#include "server/miseenservice/LancementServeur.h"
#include "server/miseenservice/UtilitairesAdminServeurPublication.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_PeriodeCalendrier.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"
#include "tables/timetable/TableBrv_Salle.h"
#include "tables/timetable/TableBrv_Site.h"
#include "transport/Serveur.h"
#include "host/ChargeurModuleFenetres.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <netinet/in.h>
#include <random>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

constexpr uint32_t CoursEcole = 10000;

uint16_t PortLibreFenetre(int AType) {
    static std::mt19937 hasard(std::random_device{}());
    std::uniform_int_distribution<int> tirage(20000, 32000);
    for (int essai = 0; essai < 1000; ++essai) {
        const int fd = socket(AF_INET, AType, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = htons(uint16_t(tirage(hasard)));
        const bool libre = bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
        close(fd);
        if (libre) return ntohs(a.sin_port);
    }
    return 0;
}

QWidget* FenetrePrincipaleBanc() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("FormServeurPrincipal") && w->isVisible()) return w;
    return nullptr;
}

TNetBase* BaseOuverteBanc() {
    ComPtr<IListeNetBases> liste = ExtensionDe<IListeNetBases>();
    return liste && NetBaseChargee(0) ? liste->GetNetBase(0) : nullptr;
}

// The school: rooms and placed courses, each in one room, none overlapping.
void RemplirEcole(TBaseXiBrv* B) {
    EnUneTransactionBanc(B, [&] {
        std::vector<uint32_t> salles;
        for (uint32_t i = 0; i < CoursEcole / 100; ++i) {
            TypeSalle s{};
            B->XiSalle()->RemplirArticleDefaut(s);
            s.Nom = NomDuRangBanc(i);
            salles.push_back(B->XiSalle()->CreerArticle(s));
        }
        TXiPeriodeCalendrier* periodes = B->XiPeriodeCalendrier();
        TypePeriodeCalendrier annee{};
        periodes->LireArticle(periodes->NumeroPeriodeAnneeComplete(), annee);
        const TypeDomaine semaines = annee.DomainePeriode;
        for (uint32_t i = 0; i < CoursEcole; ++i) {
            TypeCours c;
            B->XiCours()->RemplirArticleDefaut(c);
            c.NumeroSite = B->XiSite()->NumeroSitePrincipal();
            c.Etat = Pose;
            c.Place = i / uint32_t(salles.size());
            c.Duree = 1;
            c.DomainePotentiel = semaines;
            c.DomaineCours =
                semaines *
                B->ParametresAnnee()->DomainesFrequences()[GenrePeriodeEnFrequencePlace(c.Periode)] *
                TypeDomaine::DepuisBits(MasqueBitsDomaine);
            const uint32_t n = B->XiCours()->CreerArticle(c);
            c.NumeroCoursPere = n;
            B->XiCours()->ModifierArticle(n, c);
            TypeRelationCoursRessource r{};
            B->XiRelationCoursRessource()->RemplirArticleDefaut(r);
            r.NumeroCours = n;
            r.NumeroRessource = salles[i % salles.size()];
            r.GenreRessource = Salle;
            r.DomaineRelation = semaines;
            B->XiRelationCoursRessource()->CreerArticle(r);
        }
    });
}

// The server stopped and its base closed, as before the program's start.
void RevenirAvantLancement() {
    FermerAdministrationFenetre();
    if (ComPtr<IServeur> serveur = ExtensionDe<IServeur>(); serveur && serveur->EstActif())
        ::ArreterServeur(serveur.get(), MDA_DeconnexionParAdministrateur, true);
    FermerBaseServeur();
}

// The folder of the server's files, its settings on free ports, the super user's password.
struct TEnvironnementFenetreBanc {
    fs::path Dossier = fs::temp_directory_path() / ("tlx-banc-fenetre-" + std::to_string(getpid()));
    TEnvironnementFenetreBanc() {
        fs::remove_all(Dossier);
        fs::create_directories(Dossier / "verrous");
        const mode_t ancien = umask(077);
        std::ofstream(Dossier / "spr") << "mot-de-passe-du-banc\n";
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        setenv("XDG_DATA_HOME", (Dossier / "data").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (Dossier / "config").c_str(), 1);
        setenv("TLX_LOCK_DIR", (Dossier / "verrous").c_str(), 1);
        setenv("TLX_FICHIER_MOT_DE_PASSE_SPR", (Dossier / "spr").c_str(), 1);
        const fs::path config = Dossier / "config" / "Veltrane" / "TLX" / "SERVEUR";
        fs::create_directories(config);
        for (fs::path p = config; p != Dossier; p = p.parent_path())
            fs::permissions(p, fs::perms::owner_all, fs::perm_options::replace);
        // The settings file is named after the executable.
        const std::string fichier = fs::read_symlink("/proc/self/exe").filename().string() + ".xcfg";
        std::ofstream(config / fichier)
            << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ROOT VERSION=\"22.0.1.11\">"
            << "<ParametresConnexionServeur "
               "VERSION=\"1\"><DeconnexionClientsTcpMorts>false</DeconnexionClientsTcpMorts>"
            << "<ActivationUDP>true</ActivationUDP><PortUDP>" << PortLibreFenetre(SOCK_DGRAM)
            << "</PortUDP><PortTCP>" << PortLibreFenetre(SOCK_STREAM)
            << "</PortTCP></ParametresConnexionServeur></ROOT>\n";
        umask(ancien);
    }
    ~TEnvironnementFenetreBanc() {
        std::error_code e;
        fs::remove_all(Dossier, e);
    }
};

// A run that could not measure: said on the standard error and in the row, and the program
// ends with a failure's status rather than print no figure.
bool g_echecBanc = false;
void EchouerBanc(benchmark::State& AEtat, const std::string& AMotif) {
    g_echecBanc = true;
    std::fprintf(stderr, "tlx_bench_fenetre_principale: %s\n", AMotif.c_str());
    AEtat.SkipWithError(AMotif.c_str());
}

template <class F>
double MesurerFenetre(F&& AFaire) {
    const double debut = TempsProcesseur();
    AFaire();
    return TempsProcesseur() - debut;
}

void OuvertureFenetrePrincipale(benchmark::State& AEtat) {
    TEnvironnementFenetreBanc environnement;
    std::string erreur;
    const TlxModuleFenetres* module = ChargerModuleFenetres(TLX_DOSSIER_FENETRES, erreur);
    if (!module) {
        EchouerBanc(AEtat, "the window module did not load: " + erreur);
        return;
    }
    DefinirParametresProcessus({u"/opt/tlx/tlxserveur"});
    RecreerServiceNTVeltrane();
    DefinirCodeSortie(0);
    static int argc = 1;
    static char nom[] = "bench";
    static char* argv[] = {nom, nullptr};
    TApplicationQt::InstallerFabriqueQt(module->CreerApplication);
    auto qt = std::make_unique<TApplicationQt>(argc, argv);
    TApplicationQt::InstallerFabriqueQt(nullptr);
    if (module->Demarrer() != 0) {
        EchouerBanc(AEtat, "the window module did not start");
        return;
    }
    DefinirModuleFenetresProgramme(module);
    InstallerProcedurePatience(module->ExecuterAvecPatience);
    InstallerCreationPatience(module->CreerPatienceSkinnee);

    auto application = CreerApplication<TApplicationServeurTlx>();
    application->FOnIdleSupplementaire = {};
    TApplicationQt::Poster([&] {
        // The program's start opened the window on an empty start base, which the window's first
        // show puts in service at a later turn of the loop: waited for, a minute at most. It then
        // becomes the school.
        ComPtr<IServeur> serveur;
        TNetBase* base = nullptr;
        for (const auto limite = std::chrono::steady_clock::now() + std::chrono::minutes(1);
             std::chrono::steady_clock::now() < limite;) {
            serveur = ExtensionDe<IServeur>();
            base = BaseOuverteBanc();
            if (serveur && serveur->EstActif() && base && FenetrePrincipaleBanc()) break;
            QApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
        }
        if (!FenetrePrincipaleBanc() || !serveur || !base || !serveur->EstActif()) {
            EchouerBanc(AEtat, !FenetrePrincipaleBanc() ? "the main window was not shown"
                               : !serveur               ? "the window's start made no network server"
                               : !base                  ? "the window did not open the start base"
                                                        : "the window did not put the start base in service");
            TApplicationQt::Instance()->Terminate();
            return;
        }
        ::ArreterServeur(serveur.get(), MDA_DeconnexionParAdministrateur, true);
        RemplirEcole(dynamic_cast<TBaseXiBrv*>(base->BaseXi()));
        ComPtr<IResultat> resultat;
        base->Enregistrer(nullptr, resultat);
        RevenirAvantLancement();

        bool servie = true;
        auto verifier = [&] {
            TNetBase* b = BaseOuverteBanc();
            auto* xi = b ? dynamic_cast<TBaseXiBrv*>(b->BaseXi()) : nullptr;
            servie = servie && serveur->EstActif() && xi && xi->XiCours()->NombreArticles() == CoursEcole;
        };
        for (auto _ : AEtat)
            PublierRatioAlterne(
                AEtat, ToursBanc(11),
                [&] {
                    const double t = MesurerFenetre([&] {
                        OuvrirAdministrationFenetre(module);
                        QWidget* fenetre = FenetrePrincipaleBanc();
                        for (int i = 0; i < 1000 && fenetre &&
                                        !(fenetre->windowHandle() && fenetre->windowHandle()->isExposed());
                             ++i)
                            QApplication::processEvents();
                        QApplication::processEvents();
                    });
                    verifier();
                    RevenirAvantLancement();
                    return t;
                },
                [&] {
                    const double t = MesurerFenetre([&] {
                        const bool baseDemarrage = OuvrirBaseDemarrage();
                        if (baseDemarrage) DemarrerBaseAuLancement(serveur.get(), false);
                        if (NetBaseChargee(0)) PublierBaseEnService();
                    });
                    verifier();
                    RevenirAvantLancement();
                    return t;
                },
                "fenetre_principale", 1.3, "fenetre_s", "sans_fenetre_s");
        if (!servie) EchouerBanc(AEtat, "a start did not put the school in service");
        AEtat.counters["cours"] = double(CoursEcole);
        TApplicationQt::Instance()->Terminate();
    });
    application->Executer();

    InstallerProcedurePatience(nullptr);
    InstallerCreationPatience(nullptr);
    DefinirModuleFenetresProgramme(nullptr);
    module->Arreter();
    application.reset();
    qt.reset();
    platform::ReleaseInstances();
    TSingletonDictionnaireExtensions::ViderExtensions();
}

} // namespace

BENCHMARK(OuvertureFenetrePrincipale)->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    // The heap as the program sets it before anything else (app/main.cpp): the window's
    // backing store and the base's blocks are taken from it again at each opening, where with
    // the library's defaults each opening mapped them anew and faulted on every page.
    platform::ReglerTasServeur();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return g_echecBanc ? 1 : 0;
}
