#pragma once
// Named week sets that users pick from (week preselections); names are unique.

#include "foundation/calendar/Domaine.h"
#include "tables/pattern/TablePattern.h"

struct TypePreselectionSemaine {
    uint32_t Ident;
    String Libelle;
    TypeDomaine Domaine;
};
TLX_RECORD(TypePreselectionSemaine, Ident, Libelle, Domaine)

class TXiPreselectionSemaine_Base : public TXiClientServeur<TypePreselectionSemaine> {
    TLX_CLASS(TXiPreselectionSemaine_Base, TXiClientServeur<TypePreselectionSemaine>)
public:
    TXiPreselectionSemaine_Base();

    TIndexComparaison<TypePreselectionSemaine>* IndexLibelle; // unique
};

class TXiPreselectionSemaine : public TXiPreselectionSemaine_Base {
    TLX_CLASS(TXiPreselectionSemaine, TXiPreselectionSemaine_Base)
public:
    using TXiPreselectionSemaine_Base::TXiPreselectionSemaine_Base;

    TXiClientServeur_* CreerTableVide() const override { return new TXiPreselectionSemaine; }
};
