#pragma once
// The engine's violation manager switches violation management through the calculator-parameters
// service of its base (so that the change is journaled and published like any other), and the
// placement service's violation operations run on the server's manager, or, in a process that
// does not commit itself, go through the base's course API. This forwards the engine's requests
// accordingly. Installed once for the process when a base's settings services
// are made.

#include "engine/violations/GestionViolationsBase.h"

class TGestionViolationsParService : public IServiceGestionViolations {
public:
    // Raises what the service raises, and when the base has no such service.
    void ModifierViolationsActives(TBaseXiBrv* ABase, bool AValeur) override;
    void ActiverViolations(TBaseXiBrv* ABase, TypeOptionViolation AOption) override;
    void MettreAJourViolations(TBaseXiBrv* ABase, std::span<const uint32_t> ACours, const TypeDomaine& ADomaine,
                               uint32_t AAnciennePlaceVraie) override;
};

// Makes the process's forwarder the engine's G_ServiceGestionViolations.
void InstallerGestionViolationsParService();
