#pragma once
// The private identifiers of pupils and guardians exported to the national administration
// (IdPrv): below 100000 when allotted, shifted by 100000 while proposed, 0xFFFFFFFF for none.

#include "data/xi/BaseXi.h"

#include <cstdint>

class TXiEleve;
class TXiResponsable;

class TRequetesSconet : public TRequetesXi {
    TLX_CLASS(TRequetesSconet, TRequetesXi)
public:
    static constexpr uint32_t IdPrvAucun = 0xFFFFFFFF;

    TRequetesSconet(TXiResponsable* AResponsables, TXiEleve* AEleves)
        : FResponsables(AResponsables), FEleves(AEleves) {}

    // The identifier allotted (AExistant True), or a free one proposed for it (AExistant False):
    // the person's own number when free, else a random free one; IdPrvAucun when the person
    // cannot be read or no identifier is free.
    uint32_t IdPrvResponsable(uint32_t AResponsable, bool& AExistant);
    uint32_t IdPrvEleve(uint32_t AEleve, bool& AExistant);

    static bool IdPrvEstValide(uint32_t AIdPrv) { return AIdPrv < 100000; }
    static uint32_t IdPrvDecale(uint32_t AIdPrv) {
        return AIdPrv == IdPrvAucun || AIdPrv > 99999 ? AIdPrv : AIdPrv + 100000;
    }

private:
    TXiResponsable* FResponsables;
    TXiEleve* FEleves;
};
