#include "host/Programme.h"

#include "foundation/objects/ObjetInterfacable.h"
#include "foundation/options/OptionsInternes.h"
#include "host/ApplicationQt.h"
#include "host/ApplicationServeurTlx.h"
#include "host/ConfigAdminWindows.h"
#include "host/HooksTraduction.h"
#include "host/ModeFenetres.h"
#include "host/Patience.h"
#include "host/ParametresProcessus.h"
#include "host/ServiceNTVeltrane.h"
#include "platform/QuitSignals.h"
#include "host/ModuleFenetres.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

bool ModeConfigurationDemande(int argc, char** argv) {
    return argc > 1 && std::strcmp(argv[1], "CONFIG_ADMIN_WINDOWS") == 0;
}

namespace {

// The application whose loop runs with windows. When the display goes away, the window system's
// layer ends the process from inside that loop: the server stops in order first (its clients
// told, its bases closed), without a window, and the process ends there, before the exit
// handlers that would free what the stop has already freed.
TApplicationVeltrane* g_applicationFenetres = nullptr;

void ArreterSurPerteAffichage() {
    TApplicationVeltrane* application = std::exchange(g_applicationFenetres, nullptr);
    TApplicationQt* app = TApplicationQt::Instance();
    if (!application || !app) return;
    std::fprintf(stderr, "tlxserveur : l'affichage des fenêtres a disparu : le serveur s'arrête\n");
    InstallerProcedurePatience(nullptr);
    InstallerCreationPatience(nullptr);
    TApplicationQt::InstallerFinFenetres(nullptr);
    DefinirModuleFenetresProgramme(nullptr);
    app->Terminate();
    application->TerminerApplication();
    std::fflush(nullptr);
    std::_Exit(1);
}

int ExecuterApplication(int argc, char** argv) {
    // Before anything else: a stop asked while the program starts waits for the main loop,
    // which then ends in order, instead of killing a process half-started.
    platform::InstallQuitSignals();
    ChargerOptionsInternes(); // before anything reads the options
    DefinirParametresProcessus(argc, argv);
    RecreerServiceNTVeltrane(); // reads the service switch, before the application exists
    // Window mode: the module's application object, which shows windows, in place of the
    // window-less one; a module that cannot be loaded or started leaves the program headless.
    const TlxModuleFenetres* fenetres = nullptr;
    TypeContexteModeFenetres contexte = ContexteModeFenetresProcessus(argc, argv);
    // Qt would abort on a platform it cannot start, with a word of reinstalling: the displays are
    // tried first. A display that does not answer counts as none (a desktop's start is then
    // headless), and the window switch without one is refused with the cause.
    TypeAffichagesNommes affichages = AffichagesNommesProcessus();
    if (ModeFenetresDemande(contexte) && !contexte.PlateformeSansAffichage) {
        EssayerAffichages(affichages);
        contexte.Affichage = affichages.XRepond || affichages.WaylandRepond;
        if (const char* plateforme = PlateformeQtRepondante(affichages)) setenv("QT_QPA_PLATFORM", plateforme, 1);
    }
    if (AffichageManquant(contexte)) {
        std::printf("%s\n", LigneAffichageManquant(affichages).c_str());
        std::fflush(stdout);
        return 2;
    }
    if (ModeFenetresDemande(contexte)) fenetres = ChargerModuleFenetresProgramme(contexte.CommutateurFenetres);
    if (fenetres) TApplicationQt::InstallerFabriqueQt(fenetres->CreerApplication);
    TApplicationQt framework(argc, argv);
    TApplicationQt::InstallerFabriqueQt(nullptr);
    if (fenetres && fenetres->Demarrer() != 0) fenetres = nullptr;
    struct TFinFenetres {
        const TlxModuleFenetres* Module;
        ~TFinFenetres() {
            if (!Module) return;
            InstallerProcedurePatience(nullptr);
            InstallerCreationPatience(nullptr);
            TApplicationQt::InstallerFinFenetres(nullptr);
            DefinirModuleFenetresProgramme(nullptr);
            Module->Arreter();
        }
    } finFenetres{fenetres};
    if (fenetres) {
        DefinirModuleFenetresProgramme(fenetres);
        InstallerProcedurePatience(fenetres->ExecuterAvecPatience);
        InstallerCreationPatience(fenetres->CreerPatienceSkinnee);
        TApplicationQt::InstallerFinFenetres(fenetres->FinirFenetres);
        fenetres->SurveillerAffichage(&ArreterSurPerteAffichage);
    }
    try {
        InitialiserHooks(); // every text of the program is translated from here on
    } catch (const Exception& e) {
        TApplicationQt::AfficherBoite(e.Message(), TApplicationQt::mbErreur);
        return 1;
    }
    if (ModeConfigurationDemande(argc, argv)) {
        // Of the configuration, only the configuration folder's rights have a counterpart here.
        try {
            const TypeParamConfigAdminWindows parametres =
                DecoderParamConfigAdminWindows(argc > 2 ? FromUtf8(argv[2]) : String());
            String compteRendu;
            const bool ok = AppliquerDroitsDossierConfig(parametres.DossierConfig, compteRendu);
            if (!compteRendu.empty())
                TApplicationQt::AfficherBoite(compteRendu, ok ? TApplicationQt::mbInformation : TApplicationQt::mbErreur);
            return ok ? 0 : 2;
        } catch (const Exception& e) {
            TApplicationQt::AfficherBoite(e.Message(), TApplicationQt::mbErreur);
            return 2;
        }
    }
    DefinirCodeSortie(0);
    {
        auto application = CreerApplication<TApplicationServeurTlx>();
        DeclarerApplicationCourante(application.get());
        if (fenetres) g_applicationFenetres = application.get();
        application->Executer();
        g_applicationFenetres = nullptr;
        OublierApplicationCourante();
    }
    return CodeSortie();
}

} // namespace

int ExecuterProgramme(int argc, char** argv) {
    const int code = ExecuterApplication(argc, argv);
    // The class finalisers free what classes made on first use, and some use static objects of
    // their own files. Left to the exit handlers, they would run after whichever of those objects
    // the link happened to build later (a link-time-optimised server released its list of
    // application services twice): here every static object still lives.
    FinaliserClasses();
    return code;
}
