#pragma once
// The professions of guardians, one per long label (ignoring case), each with the code of the
// national pupil system's nomenclature (empty when none; several rows may share one).

#include "tables/pattern/TablePattern.h"

struct TypeProfession {
    uint32_t Ident;
    String LibelleLong;
    String LibelleCourt;
    String CodeSconet;
};
TLX_RECORD(TypeProfession, Ident, LibelleLong, LibelleCourt, CodeSconet)

class TXiProfession : public TXiClientServeur<TypeProfession> {
    TLX_CLASS(TXiProfession, TXiClientServeur<TypeProfession>)
public:
    TXiProfession();

    TIndexComparaison<TypeProfession>* IndexLibelleLong; // unique
    TIndexComparaison<TypeProfession>* IndexCodeSconet;
};
