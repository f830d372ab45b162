#pragma once
// The help-message service of the administration window: formatted messages stored by name in
// the window module's resources, shown in their box (help window, dialog, information or
// confirmation) with the answer of the button chosen. Registered at window mode's start; in
// service no box opens and a message answers its default.

#include "foundation/rtl/Interface.h"
#include "foundation/rtl/String.h"

struct IMonsieurFiche : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{DA2A1438-2E27-402D-9781-EA0A61FE00FE}");
    // The modal result of the button chosen; 0 for an empty name or any error.
    virtual int32_t AfficherMessageRessource(const String& ANomRessource) = 0;
    // The stored message's title, without showing it; empty on any error.
    virtual String TitreMessageRessource(const String& ANomRessource) = 0;
};

// The registered extension; null when none is registered or outside the main thread.
ComPtr<IMonsieurFiche> GetMonsieurFiche();
// The registered service's answer, ADefaut when none is registered (a server in service).
int32_t AfficherMessageAide(const String& ANomRessource, int32_t ADefaut);
