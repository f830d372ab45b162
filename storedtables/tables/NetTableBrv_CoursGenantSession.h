#pragma once
// The stored courses in the way of a council session ("COURSGENANTSESSION"), each with its
// priority for the session:
//
//   current       Ident u32 | IdentSession u32 | IdentCours u32 | Priorite u8
//   TlxAvant1600  (this product below 16) Ident u32 | IdentSession u32 | IdentCours u32 |
//                 EstGenant bool: a hindering course must be avoided, any other may give way
//
// Stored from 20 in bases of the family's common format and of the marks product, always in this
// product's. The session and the course are obligatory.

#include "storedtables/pattern/NetXiBrv.h"
#include "tables/marks/TableBrv_CoursGenantSession.h"

struct TypeNetCoursGenantSession {
    uint32_t Ident;
    uint32_t IdentSession;
    uint32_t IdentCours;
    TypePrioriteCoursGenant Priorite;
};
TLX_RECORD(TypeNetCoursGenantSession, Ident, IdentSession, IdentCours, Priorite)

struct TypeNetCoursGenantSessionTlxAvant1600 {
    uint32_t Ident;
    uint32_t IdentSession;
    uint32_t IdentCours;
    bool EstGenant;
};
TLX_RECORD(TypeNetCoursGenantSessionTlxAvant1600, Ident, IdentSession, IdentCours, EstGenant)

TLX_NET_XI_BRV_COURANT(TNetCoursGenantSession, TypeCoursGenantSession, TypeNetCoursGenantSession)
TLX_NET_XI_BRV_ANCIEN(TNetCoursGenantSessionTlxAvant1600, TypeCoursGenantSession,
                      TypeNetCoursGenantSessionTlxAvant1600)

class TInstanciateurCoursGenantSession {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};
