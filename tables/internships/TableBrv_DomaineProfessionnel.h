#pragma once
// The professional fields a company can belong to, one per label.

#include "tables/pattern/TablePattern.h"

struct TypeDomaineProfessionnel {
    uint32_t Ident;
    String Libelle; // unique
};
TLX_RECORD(TypeDomaineProfessionnel, Ident, Libelle)

class TXiDomaineProfessionnel : public TXiClientServeur<TypeDomaineProfessionnel> {
    TLX_CLASS(TXiDomaineProfessionnel, TXiClientServeur<TypeDomaineProfessionnel>)
public:
    TXiDomaineProfessionnel();

    TIndexComparaison<TypeDomaineProfessionnel>* IndexLibelle; // unique
};
