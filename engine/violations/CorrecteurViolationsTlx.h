#pragma once
// The application's violation corrector: switches the engine's violation management off, so
// that the verification of a base can repair stored violation rows without the manager
// recording over them. The server registers one at start-up (RecenserCorrecteurViolations) and
// removes it at shutdown.

#include "engine/violations/CorrecteurViolation.h"

class TCorrecteurViolationsTlx : public TObjetInterfacable, public virtual ICorrecteurViolation {
    TLX_CLASS(TCorrecteurViolationsTlx, TObjetInterfacable)
    TLX_INTERFACES(ICorrecteurViolation)
public:
    TCorrecteurViolationsTlx() : TObjetInterfacable(true) {}

    // Activer(False) on the process's violation manager; nothing when there is none.
    void DesactiverGestionViolations() override;
};

// A new corrector registered under the GUID of ICorrecteurViolation.
void RecenserCorrecteurViolations();
