#pragma once
// The topics of internships, one per label.

#include "tables/pattern/TablePattern.h"

struct TypeSujetDeStage {
    uint32_t Ident;
    String Libelle; // unique
};
TLX_RECORD(TypeSujetDeStage, Ident, Libelle)

class TXiSujetDeStage : public TXiClientServeur<TypeSujetDeStage> {
    TLX_CLASS(TXiSujetDeStage, TXiClientServeur<TypeSujetDeStage>)
public:
    TXiSujetDeStage();

    TIndexComparaison<TypeSujetDeStage>* IndexLibelle; // unique
};
