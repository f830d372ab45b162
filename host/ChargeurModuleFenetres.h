#pragma once
// How a program loads the window module: a trusted file of the folder given. The server loads
// it only from beside its own executable (DossierProgramme), where the build puts it and the
// installation installs it; a gallery or a test program names the folder its build made it in.

#include "host/ModuleFenetres.h"

#include <string>

inline constexpr const char* cFichierModuleFenetres = "tlx_fenetres.so";

// The module's table from ADossier; null when it cannot be loaded or is of another version,
// the reason in AErreur.
const TlxModuleFenetres* ChargerModuleFenetres(const std::string& ADossier, std::string& AErreur);
// The folder of the running executable.
std::string DossierProgramme();
