#pragma once
// The stored journeys between two sites ("TRAJETSITE"):
//
//   Ident u32 | IdentSiteA u32 | IdentSiteB u32 (both obligatory) | DureeTrajet f64
//
// Stored from 20.0.0.0 in bases of the family's common format, 12.0.0.0 of the marks product,
// always in the others; one layout.

#include "storedtables/pattern/NetXiBrv.h"
#include "tables/timetable/TableBrv_TrajetSite.h"

struct TypeNetTrajetSite {
    uint32_t Ident;
    uint32_t IdentSiteA;
    uint32_t IdentSiteB;
    TypeDuree DureeTrajet;
};
TLX_RECORD(TypeNetTrajetSite, Ident, IdentSiteA, IdentSiteB, DureeTrajet)

TLX_NET_XI_BRV_COURANT(TNetTrajetSite, TypeTrajetSite, TypeNetTrajetSite)

class TInstanciateurTrajetSite {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};
