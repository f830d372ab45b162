#pragma once
// The orientation opinions offered for the head's opinion and pupils' orientation, one per
// label. The row record keeps its name in a namespace of its own: TypeAvisOrientation at
// global scope is the enumeration of opinions (data/valuetypes/AvisEtVoeux.h).

#include "tables/pattern/TablePattern.h"

namespace TableBrv_AvisOrientation {
struct TypeAvisOrientation {
    uint32_t Ident;
    String Libelle; // unique
};
} // namespace TableBrv_AvisOrientation
TLX_RECORD(TableBrv_AvisOrientation::TypeAvisOrientation, Ident, Libelle)

class TXiAvisOrientation : public TXiClientServeur<TableBrv_AvisOrientation::TypeAvisOrientation> {
    TLX_CLASS(TXiAvisOrientation, TXiClientServeur<TableBrv_AvisOrientation::TypeAvisOrientation>)
public:
    TXiAvisOrientation();

    TIndexComparaison<TableBrv_AvisOrientation::TypeAvisOrientation>* IndexLibelle; // unique
};
