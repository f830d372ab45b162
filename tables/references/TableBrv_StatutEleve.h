#pragma once
// The statuses of pupils, one per long label (ignoring case), each with the code of the national
// pupil system's nomenclature (empty when none; several rows may share one).

#include "tables/pattern/TablePattern.h"

struct TypeStatutEleve {
    uint32_t Ident;
    String LibelleLong;
    String LibelleCourt;
    String CodeSconet;
};
TLX_RECORD(TypeStatutEleve, Ident, LibelleLong, LibelleCourt, CodeSconet)

class TXiStatutEleve_Base : public TXiClientServeur<TypeStatutEleve> {
    TLX_CLASS(TXiStatutEleve_Base, TXiClientServeur<TypeStatutEleve>)
public:
    TXiStatutEleve_Base();

    TIndexComparaison<TypeStatutEleve>* IndexLibelleLong; // unique
    TIndexComparaison<TypeStatutEleve>* IndexCodeSconet;
};

class TXiStatutEleve : public TXiStatutEleve_Base {
    TLX_CLASS(TXiStatutEleve, TXiStatutEleve_Base)
};
