#pragma once
// The national administration's MEFSTAT4 codes, one per code.

#include "tables/pattern/TablePattern.h"

struct TypeMEFStat4GEP {
    uint32_t Ident;
    String Code;
    bool IndemnitePP; // allowance flag of the code
};
TLX_RECORD(TypeMEFStat4GEP, Ident, Code, IndemnitePP)

class TXiMEFStat4GEP_Base : public TXiClientServeur<TypeMEFStat4GEP> {
    TLX_CLASS(TXiMEFStat4GEP_Base, TXiClientServeur<TypeMEFStat4GEP>)
public:
    TXiMEFStat4GEP_Base() { IndexCode = DeclarerIndex(true, {u"Code"}); }

    TIndexComparaison<TypeMEFStat4GEP>* IndexCode; // unique
};

class TXiMEFStat4GEP : public TXiMEFStat4GEP_Base {
    TLX_CLASS(TXiMEFStat4GEP, TXiMEFStat4GEP_Base)
public:
    // 0 when none.
    uint32_t ChercherParCode(const String& ACode);
    // False and 0 when none.
    bool TryChercherParCode(const String& ACode, uint32_t& ANumero) {
        ANumero = ChercherParCode(ACode);
        return ANumero != 0;
    }
};
