#include "engine/foundations/InitialisationMoteur.h"

#include "engine/constraints/Utilitaire_MAJRessource.h"
#include "engine/foundations/BrvCachesCalcul.h"
#include "engine/foundations/UtilitaireTraceCalcul.h"
#include "engine/foundations/WinProfilCalcul.h"
#include "engine/grid/Diagnostics.h"
#include "engine/grid/ParametresEvaluation.h"
#include "engine/grid/ValeursPlaces.h"
#include "engine/grid/ValeursPlacesAssouplies.h"
#include "engine/violations/CatalogueViolations.h"

namespace {

int32_t g_initialisations = 0;

} // namespace

void InitialiserMoteur() {
    if (g_initialisations++ > 0) return;
    // The registry emptied and filled again with the catalogue: emptied alone, every violation
    // made afterwards would be the plain potential violation.
    InitialiserCatalogueViolations();
    TracesCalculateur();
    ProfilDebug(0); // makes the 21
    if (!G_ReserveVI) G_ReserveVI = std::make_unique<TReserveVI>();
    if (!G_ReserveVIAssouplie) G_ReserveVIAssouplie = std::make_unique<TReserveVI>();

    // What the calculation caches fill for a loaded base.
    G_ValeursPlaces.reset();
    G_DiagnosticsCours.reset();
    G_DiagnosticsInterdictions.reset();
    InitialiserRessourcesAMettreAJour();
    ReinitialiserParametresEvaluation();
}

void FinaliserMoteur() {
    if (g_initialisations == 0 || --g_initialisations > 0) return;
    LibererProfilsDebug();
    LibererTracesCalcul();
}

int32_t InitialisationsMoteur() {
    return g_initialisations;
}
