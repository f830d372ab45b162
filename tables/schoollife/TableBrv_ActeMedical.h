#pragma once
// The kinds of care the infirmary gives, one label each.

#include "tables/pattern/TablePattern.h"

struct TypeActeMedical {
    uint32_t Ident;
    String Libelle; // unique
};
TLX_RECORD(TypeActeMedical, Ident, Libelle)

class TXiActeMedical_Base : public TXiClientServeur<TypeActeMedical> {
    TLX_CLASS(TXiActeMedical_Base, TXiClientServeur<TypeActeMedical>)
public:
    TXiActeMedical_Base();

    TIndexComparaison<TypeActeMedical>* IndexLibelle; // unique
};

class TXiActeMedical : public TXiActeMedical_Base {
    TLX_CLASS(TXiActeMedical, TXiActeMedical_Base)
};
