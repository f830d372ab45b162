#pragma once
// The program's own mouse cursors, registered once under fixed numbers so that any control
// selects one by number: the number and resource name of each, and their loading when the
// application initialises. The images and the screen's table of cursors belong to the window
// layer, which hands them over through TEcranCurseurs; without it (the server) nothing is
// loaded.

#include "foundation/rtl/String.h"
#include "platform/Resources.h"

#include <cstdint>

struct TypeCurseurNomme {
    int16_t Numero;
    const char16_t* NomRessource;
};

// Numbers 1 to 36, in order.
extern const TypeCurseurNomme CCurseursNommes[36];

// The resource name of a cursor number; empty for a number that has none.
String NomRessourceCurseur(int32_t ANumero);
// The number of a resource name (exact, case-sensitive); 0 for a name that has none.
int32_t NumeroCurseur(StringView ANomRessource);

// What the window layer gives for cursors.
struct TEcranCurseurs {
    // The resource module of the current language when one is loaded, else the program (0).
    platform::ModuleHandle (*ModuleRessources)() = nullptr;
    // The module's cursor of that resource name; null when it has none.
    void* (*ChargerCurseur)(platform::ModuleHandle AModule, const String& ANom) = nullptr;
    // Registers the cursor under the number in the screen's table; null leaves the number to
    // the screen's default cursor.
    void (*DefinirCurseur)(int16_t ANumero, void* ACurseur) = nullptr;
};
// Not copied: it must outlive its use. Null when there is no screen.
void DefinirEcranCurseurs(const TEcranCurseurs* AEcran);

// Runs the initialisation hook that was in place before, then loads every cursor from the
// resource module and registers it under its number. A missing cursor raises nothing.
void ChargerCurseurs();
// Saves the run time's initialisation hook (InitProc) and puts ChargerCurseurs in its place;
// the unit's initialisation does it. Installing again changes nothing.
void InstallerChargementCurseurs();
