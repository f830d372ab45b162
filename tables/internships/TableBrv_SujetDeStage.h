#pragma once
// The topics of internships, one per label.

#include "tables/pattern/TablePattern.h"

struct TypeSujetDeStage {
    uint32_t Ident;
    String Libelle; // unique
};
TLX_RECORD(TypeSujetDeStage, Ident, Libelle)

class TXiSujetDeStage_Base : public TXiClientServeur<TypeSujetDeStage> {
    TLX_CLASS(TXiSujetDeStage_Base, TXiClientServeur<TypeSujetDeStage>)
public:
    TXiSujetDeStage_Base();

    TIndexComparaison<TypeSujetDeStage>* IndexLibelle; // unique
};

class TXiSujetDeStage : public TXiSujetDeStage_Base {
    TLX_CLASS(TXiSujetDeStage, TXiSujetDeStage_Base)
public:
    TXiClientServeur_* CreerTableVide() const override { return new TXiSujetDeStage; }
};
