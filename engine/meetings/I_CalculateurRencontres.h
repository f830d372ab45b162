#pragma once
// What the meeting services ask of the meetings calculator, through the process's locator of
// extensions: whether a placed meeting troubles a guardian, taking a meeting out of its place,
// and whether an unavailability lies at a place.

#include "foundation/rtl/Interface.h"

#include <cstdint>

class TBaseXi;

struct ICalculateurRencontres : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{7B348012-6BA7-4788-A774-3378E0FFF9ED}");
    // True for a missing meeting; False for one not placed; otherwise whether the guardian is
    // busy or unavailable at the meeting's place.
    virtual bool ResponsableGeneRencontre(TBaseXi* ABase, uint32_t ANumeroRencontre, uint32_t ANumeroResponsable) = 0;
    // ABase must be a TBaseXiTlx.
    virtual bool DeposerRencontre(TBaseXi* ABase, uint32_t ANumeroRencontre, bool AModeManuel) = 0;
    // True for a missing meeting; otherwise whether a hard unavailability lies at APlace.
    virtual bool IndisponibiliteALaPlace(TBaseXi* ABase, uint32_t ANumeroRencontre, uint32_t APlace) = 0;
};

// The one registered in the locator; nil when none is.
ComPtr<ICalculateurRencontres> GetCalculateurRencontres();
