#pragma once
// The previous school years known to the base, each with its first and last day; labels are
// unique.

#include "foundation/rtl/DateTime.h"
#include "tables/pattern/TablePattern.h"

struct TypeAnneePrecedente {
    uint32_t Ident;
    String Libelle; // unique
    TDateTime PremiereDate;
    TDateTime DerniereDate;
};
TLX_RECORD(TypeAnneePrecedente, Ident, Libelle, PremiereDate, DerniereDate)

class TXiAnneePrecedente_Base : public TXiClientServeur<TypeAnneePrecedente> {
    TLX_CLASS(TXiAnneePrecedente_Base, TXiClientServeur<TypeAnneePrecedente>)
public:
    TXiAnneePrecedente_Base();

    TIndexComparaison<TypeAnneePrecedente>* IndexLibelle; // unique
};

class TXiAnneePrecedente : public TXiAnneePrecedente_Base {
    TLX_CLASS(TXiAnneePrecedente, TXiAnneePrecedente_Base)
public:
    using TXiAnneePrecedente_Base::TXiAnneePrecedente_Base;

    TXiClientServeur_* CreerTableVide() const override { return new TXiAnneePrecedente; }
};
