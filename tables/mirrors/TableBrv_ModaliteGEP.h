#pragma once
// The national administration's teaching modalities, one per code.

#include "tables/pattern/TablePattern.h"

struct TypeModaliteGEP {
    uint32_t Ident;
    String Code;
    bool CoEns; // a co-teaching modality
    bool Traite;
};
TLX_RECORD(TypeModaliteGEP, Ident, Code, CoEns, Traite)

class TXiModaliteGEP_Base : public TXiClientServeur<TypeModaliteGEP> {
    TLX_CLASS(TXiModaliteGEP_Base, TXiClientServeur<TypeModaliteGEP>)
public:
    TXiModaliteGEP_Base() { IndexCode = DeclarerIndex(true, {u"Code"}); }

    TIndexComparaison<TypeModaliteGEP>* IndexCode; // unique
};

class TXiModaliteGEP : public TXiModaliteGEP_Base {
    TLX_CLASS(TXiModaliteGEP, TXiModaliteGEP_Base)
public:
    // 0 when none.
    uint32_t ChercherParCode(const String& ACode);
};
