#pragma once
// Whether the program opens its administration window: only when it is not started as a
// service (neither the service switch nor the service manager's environment) and a display is
// there, or the window switch asks for it. A service, a test or a shell without a display
// runs headless.

inline constexpr const char16_t* cCommutateurFenetres = u"fenetres";

struct TypeContexteModeFenetres {
    bool CommutateurService = false;   // the service switch
    bool SousGestionnaireServices = false; // started by systemd (INVOCATION_ID or NOTIFY_SOCKET)
    bool Affichage = false;            // DISPLAY or WAYLAND_DISPLAY
    bool CommutateurFenetres = false;  // the window switch
};

bool ModeFenetresDemande(const TypeContexteModeFenetres& AContexte);
// The process's own: its command line and environment.
TypeContexteModeFenetres ContexteModeFenetresProcessus(int argc, char** argv);

#include <string>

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
