#pragma once
// The origins of pupils (where they come from), one per long label (ignoring case), each with the
// code of the national pupil system's nomenclature (empty when none; several rows may share one).

#include "tables/pattern/TablePattern.h"

#include <vector>

struct TypeProvenance {
    uint32_t Ident;
    String LibelleLong;
    String LibelleCourt;
    String CodeSconet;
};
TLX_RECORD(TypeProvenance, Ident, LibelleLong, LibelleCourt, CodeSconet)

class TXiProvenance_Base : public TXiClientServeur<TypeProvenance> {
    TLX_CLASS(TXiProvenance_Base, TXiClientServeur<TypeProvenance>)
public:
    TXiProvenance_Base();

    TIndexComparaison<TypeProvenance>* IndexLibelleLong; // unique
    TIndexComparaison<TypeProvenance>* IndexCodeSconet;
};

class TXiProvenance : public TXiProvenance_Base {
    TLX_CLASS(TXiProvenance, TXiProvenance_Base)
public:
    // The rows of that code, in index order.
    std::vector<uint32_t> NumerosParCodeSconet(const String& ACode) {
        return NumerosParChamp(IndexCodeSconet, &TypeProvenance::CodeSconet, ACode);
    }
};
