#pragma once
// The family relationships between a pupil and a guardian, one per long label (ignoring case), each
// with the code of the national pupil system's nomenclature (empty when none; several rows may
// share one).

#include "tables/pattern/TablePattern.h"

struct TypeLienParente {
    uint32_t Ident;
    String LibelleLong;
    String LibelleCourt;
    String CodeSconet;
};
TLX_RECORD(TypeLienParente, Ident, LibelleLong, LibelleCourt, CodeSconet)

class TXiLienParente : public TXiClientServeur<TypeLienParente> {
    TLX_CLASS(TXiLienParente, TXiClientServeur<TypeLienParente>)
public:
    TXiLienParente();

    TIndexComparaison<TypeLienParente>* IndexLibelleLong; // unique
    TIndexComparaison<TypeLienParente>* IndexCodeSconet;
};
