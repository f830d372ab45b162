#pragma once
// What a long calculation tells whoever drives it, and how it learns that it must stop. A nil
// interface is allowed wherever one is taken: nothing is signalled and nothing interrupts.

#include "foundation/rtl/Interface.h"

#include <cstdint>

class TCalculateurRencontres;

struct IInterruptible : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{E5A11973-B658-468D-BEAA-4EF885A5FB3D}");
    virtual bool Interrompu() = 0;
};

// Steps: 1 a meeting handled or an optimisation pass ended, 2 a meeting re-evaluated, 3 an
// optimisation pass visited a meeting, 5 the calculation is over.
struct IProgressionCalcul : virtual IInterruptible {
    static constexpr TGUID IID = TGUID::Parse("{ED2DF456-D8D0-4303-9891-829B843D730E}");
    virtual void SignalerEtape(uint8_t AEtape, TCalculateurRencontres* ACalculateur) = 0;
    virtual void SignalerPlacement(uint32_t ANumeroRencontre, int32_t ANonUrgence) = 0;
};
