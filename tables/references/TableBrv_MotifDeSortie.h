#pragma once
// The reasons for leaving the establishment, one per long label (ignoring case), each with the code
// of the national pupil system's nomenclature (empty when none; several rows may share one).

#include "tables/pattern/TablePattern.h"

#include <vector>

struct TypeMotifDeSortie {
    uint32_t Ident;
    String LibelleLong;
    String LibelleCourt;
    String CodeSconet;
};
TLX_RECORD(TypeMotifDeSortie, Ident, LibelleLong, LibelleCourt, CodeSconet)

class TXiMotifDeSortie_Base : public TXiClientServeur<TypeMotifDeSortie> {
    TLX_CLASS(TXiMotifDeSortie_Base, TXiClientServeur<TypeMotifDeSortie>)
public:
    TXiMotifDeSortie_Base();

    TIndexComparaison<TypeMotifDeSortie>* IndexLibelleLong; // unique
    TIndexComparaison<TypeMotifDeSortie>* IndexCodeSconet;
};

class TXiMotifDeSortie : public TXiMotifDeSortie_Base {
    TLX_CLASS(TXiMotifDeSortie, TXiMotifDeSortie_Base)
public:
    // The rows of that code, in index order.
    std::vector<uint32_t> NumerosParCodeSconet(const String& ACode) {
        return NumerosParChamp(IndexCodeSconet, &TypeMotifDeSortie::CodeSconet, ACode);
    }
};
