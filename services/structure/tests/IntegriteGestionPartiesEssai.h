#pragma once
// A stand-in of the part links' integrity check for the structure tests.

#include "declarations/ServicesEnProcessus.h"
#include "foundation/objects/ObjetInterfacable.h"
#include "tables/common/ExceptionsServices.h"

#include <map>
#include <utility>

// The part links' check: the code set for the pair (0 otherwise); a pair set to 0xFFFF raises, as
// a check that cannot judge it.
class TIntegriteGestionPartiesEssai : public TObjetInterfacable, public virtual IServiceIntegriteGestionParties {
public:
    TIntegriteGestionPartiesEssai() : TObjetInterfacable(true) {}
    bool ChercherInterface(const TGUID& IID, void** Obj) override {
        return InterfacesDe<IServiceIntegriteGestionParties>(this, IID, Obj) ||
               TObjetInterfacable::ChercherInterface(IID, Obj);
    }
    int32_t TesterLienParties(uint32_t AP1, uint32_t AP2, TCardinalDynArray&, TCardinalDynArray&,
                              TCardinalDynArray&) override {
        return CodeErreurLienParties(AP1, AP2);
    }
    uint16_t CodeErreurLienParties(uint32_t AP1, uint32_t AP2) override {
        const auto code = Codes.find({AP1, AP2});
        if (code == Codes.end()) return 0;
        if (code->second == 0xFFFF) throw EOperationNonApplicable(u"check failed");
        return code->second;
    }
    void PartiesNonLiables(uint32_t, TCardinalDynArray& AParties) override { AParties.clear(); }
    std::map<std::pair<uint32_t, uint32_t>, uint16_t> Codes;
};

