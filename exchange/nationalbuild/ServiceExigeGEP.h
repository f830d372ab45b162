#pragma once
// The base's service I for a step of the national-data build or run; a base without it (or no
// base) is refused, the interface named, before the step writes anything.

#include "foundation/rtl/TypeInfo.h"
#include "queries/schema/BaseXiBrv.h"

template <class I>
ComPtr<I> ServiceExigeGEP(TBaseXiBrv* ABase) {
    ComPtr<I> service = ABase ? ServiceDeListe<I>(ABase->ListeServices()) : nullptr;
    if (!service) throw Exception(u"La base n'offre pas le service " + String(I::Declaration().Nom) + u".");
    return service;
}
