#pragma once
// Whether the program opens its administration window: only when it is not started as a
// service (neither the service switch nor the service manager's environment) and a display is
// there, or the window switch asks for it. A service, a test or a shell without a display
// runs headless.

#include <string>

inline constexpr const char16_t* cCommutateurFenetres = u"fenetres";

struct TypeContexteModeFenetres {
    bool CommutateurService = false;   // the service switch
    bool SousGestionnaireServices = false; // started by systemd (INVOCATION_ID or NOTIFY_SOCKET)
    bool Affichage = false;            // DISPLAY or WAYLAND_DISPLAY (once tried: one that answers)
    bool CommutateurFenetres = false;  // the window switch
    bool PlateformeSansAffichage = false; // QT_QPA_PLATFORM names one that needs no display
};

bool ModeFenetresDemande(const TypeContexteModeFenetres& AContexte);
// Window mode asked for where it cannot show a window: no display, nor a Qt platform that needs
// none. The program then says so and ends (status 2) before Qt, which would abort, is started.
bool AffichageManquant(const TypeContexteModeFenetres& AContexte);
// A value of QT_QPA_PLATFORM ("offscreen", "wayland;xcb", "vnc:size=800x600"...) of which one
// platform draws without a display server: any but xcb and wayland (Qt tries each of a list).
bool PlateformeQtSansAffichage(const std::string& AValeur);
// The process's own: its command line and environment (a display named, not yet tried).
TypeContexteModeFenetres ContexteModeFenetresProcessus(int argc, char** argv);

// The displays the environment names to the Qt platforms it lets Qt choose (all of them when
// QT_QPA_PLATFORM is unset), and whether each answers once tried.
struct TypeAffichagesNommes {
    std::string X;       // DISPLAY, when the xcb platform may be chosen; empty otherwise
    std::string Wayland; // WAYLAND_DISPLAY, when a wayland platform may be chosen
    std::string DossierExecution; // XDG_RUNTIME_DIR, where a relative Wayland name lies
    bool PlateformeImposee = false; // QT_QPA_PLATFORM is set
    bool XRepond = false;
    bool WaylandRepond = false;
};
TypeAffichagesNommes AffichagesNommesProcessus();
// Each display named tried (an X connection, a Wayland socket).
void EssayerAffichages(TypeAffichagesNommes& AAffichages);
// The platform Qt is to take when only one of the displays answers and Qt was left to choose
// ("xcb" or "wayland"), so that it does not start on the other; null otherwise.
const char* PlateformeQtRepondante(const TypeAffichagesNommes& AAffichages);
// The line of a window mode that has no display to show on: none named, or none that answers.
std::string LigneAffichageManquant(const TypeAffichagesNommes& AAffichages);

struct TlxModuleFenetres;

// How the program loads the window module (the executable installs it; without one the
// program stays headless): the module's table, or null with the reason in AErreur.
using TChargeurModuleFenetres = const TlxModuleFenetres* (*)(std::string& AErreur);
void InstallerChargeurModuleFenetres(TChargeurModuleFenetres AChargeur);
// The module loaded with the installed loader; null when there is none or it cannot be loaded
// (with ADireMotif, the reason on the standard error: a display alone asks nothing, and a
// server without its module then starts as it always did).
const TlxModuleFenetres* ChargerModuleFenetresProgramme(bool ADireMotif);

// The window module of this run once its window mode started; null while headless.
const TlxModuleFenetres* ModuleFenetresProgramme();
void DefinirModuleFenetresProgramme(const TlxModuleFenetres* AModule);
