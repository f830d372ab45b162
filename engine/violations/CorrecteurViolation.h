#pragma once
// The violation corrector: an extension of the application that the verification of a base asks
// for before it repairs stored violations, so that the engine's violation management is off
// while the rows change under it. The verification goes on without it when none is registered.

#include "foundation/objects/DictionnaireExtensions.h"
#include "foundation/objects/ObjetInterfacable.h"

struct ICorrecteurViolation : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{062EA4A3-946B-4BB1-AEBE-4A90C9C1EFAF}");
    virtual void DesactiverGestionViolations() = 0;
};

// The registered corrector; nil when none is.
inline ComPtr<ICorrecteurViolation> GetCorrecteurViolation() { return ExtensionDe<ICorrecteurViolation>(); }
