#include "foundation/objects/DemandeAvecCaseACocher.h"

#include "platform/Processus.h"

namespace {
TProcedureDemandeAvecCaseACocher g_DemandeAvecCaseACocher = nullptr;
}

void InstallerDemandeAvecCaseACocher(TProcedureDemandeAvecCaseACocher AProcedure) {
    g_DemandeAvecCaseACocher = AProcedure;
}

TProcedureDemandeAvecCaseACocher DemandeAvecCaseACocherInstallee() {
    return platform::EstThreadPrincipal() ? g_DemandeAvecCaseACocher : nullptr;
}
