#pragma once
// The stored previous school years ("ANNEEPRECEDENTE"):
//
//   TypeNetAnneePrecedente (the row itself): Ident u32 | Libelle string | PremiereDate f64 |
//     DerniereDate f64
//
// Stored from 20.0.0.0 whatever the product that wrote the base; one layout.

#include "storedtables/pattern/NetXiBrv.h"
#include "tables/remaining/TableBrv_AnneePrecedente.h"

using TypeNetAnneePrecedente = TypeAnneePrecedente;

TLX_NET_XI_BRV_COURANT(TNetAnneePrecedente, TypeAnneePrecedente, TypeNetAnneePrecedente)

class TInstanciateurAnneePrecedente {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};
