#pragma once
// The internal-use menu's functions, window-free for their callers (the trace window is
// FicheTraceCalcul.h).

// The internal-use menu: shown when the products' option VerifRegistreMenuVeltrane is off, or
// when the machine's settings hold "1" under Software\Veltrane\UsageInterne, "MenuVeltrane".
struct TMenuVeltrane {
    static bool EstVisible();
};

class TMenuVeltraneApplicationAvecBase;
// The internal-use menu's base commands, their message and detail shown in a box (nothing when
// the command answers no message). The main window calls them from its menu items.
void ActiverDesactiverVerificateurBaseMenu(TMenuVeltraneApplicationAvecBase& AMenu);
void VerifierBaseManuellementMenu(TMenuVeltraneApplicationAvecBase& AMenu);
void CorrigerBaseMenu(TMenuVeltraneApplicationAvecBase& AMenu);
