#pragma once
// How a program loads the window module: from a trusted file beside the program, else the one
// this build made (TLX_FENETRES_CONSTRUIT, given by the build to the programs that load it).

#include "ui/module/ModuleFenetres.h"

#include <string>

// The module's table; null when it cannot be loaded or is of another version, the reason in
// AErreur.
const TlxModuleFenetres* ChargerModuleFenetres(std::string& AErreur);
