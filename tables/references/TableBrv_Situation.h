#pragma once
// The situations of guardians, one per long label (ignoring case), each with the code of the
// national pupil system's nomenclature (empty when none; several rows may share one).

#include "tables/pattern/TablePattern.h"

struct TypeSituation {
    uint32_t Ident;
    String LibelleLong;
    String LibelleCourt;
    String CodeSconet;
};
TLX_RECORD(TypeSituation, Ident, LibelleLong, LibelleCourt, CodeSconet)

class TXiSituation : public TXiClientServeur<TypeSituation> {
    TLX_CLASS(TXiSituation, TXiClientServeur<TypeSituation>)
public:
    TXiSituation();

    TIndexComparaison<TypeSituation>* IndexLibelleLong; // unique
    TIndexComparaison<TypeSituation>* IndexCodeSconet;
};
