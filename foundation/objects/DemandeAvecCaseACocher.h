#pragma once
// The confirmation box with a check box, as code without a user interface asks for it: the
// window layer installs its box when it starts; without one nothing is installed.

#include "foundation/rtl/String.h"

#include <cstdint>

// Shows AMessage with a check box captioned ATexteCase ticked as AEtat, writes the box's final
// state back into AEtat and answers the box's result.
using TProcedureDemandeAvecCaseACocher = int32_t (*)(const String& AMessage, const String& ATexteCase, bool& AEtat);
// Null uninstalls.
void InstallerDemandeAvecCaseACocher(TProcedureDemandeAvecCaseACocher AProcedure);
// The installed box; null without a window layer, and outside the main thread.
TProcedureDemandeAvecCaseACocher DemandeAvecCaseACocherInstallee();
