#pragma once
// The professional fields a company can belong to, one per label.

#include "tables/pattern/TablePattern.h"

struct TypeDomaineProfessionnel {
    uint32_t Ident;
    String Libelle; // unique
};
TLX_RECORD(TypeDomaineProfessionnel, Ident, Libelle)

class TXiDomaineProfessionnel_Base : public TXiClientServeur<TypeDomaineProfessionnel> {
    TLX_CLASS(TXiDomaineProfessionnel_Base, TXiClientServeur<TypeDomaineProfessionnel>)
public:
    TXiDomaineProfessionnel_Base();

    TIndexComparaison<TypeDomaineProfessionnel>* IndexLibelle; // unique
};

class TXiDomaineProfessionnel : public TXiDomaineProfessionnel_Base {
    TLX_CLASS(TXiDomaineProfessionnel, TXiDomaineProfessionnel_Base)
public:
    TXiClientServeur_* CreerTableVide() const override { return new TXiDomaineProfessionnel; }
};
