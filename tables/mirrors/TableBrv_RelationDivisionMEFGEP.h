#pragma once
// Which MEF of the administration's data an imported division has: one article per division
// and MEF.

#include "tables/pattern/TablePattern.h"

#include <vector>

class TXiDivisionGEP;
class TXiMEFGEP;

struct TypeRelationDivisionMEFGEP {
    uint32_t Ident;
    uint32_t NumeroDivision;
    uint32_t NumeroMEF;
};
TLX_RECORD(TypeRelationDivisionMEFGEP, Ident, NumeroDivision, NumeroMEF)

class TXiRelationDivisionMEFGEP_Base : public TXiClientServeur<TypeRelationDivisionMEFGEP> {
    TLX_CLASS(TXiRelationDivisionMEFGEP_Base, TXiClientServeur<TypeRelationDivisionMEFGEP>)
public:
    TXiRelationDivisionMEFGEP_Base(TXiDivisionGEP* ADivisions, TXiMEFGEP* AMEF);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeRelationDivisionMEFGEP>* IndexDivisionMEF; // unique
    TIndexComparaison<TypeRelationDivisionMEFGEP>* IndexMEFDivision;

protected:
    TXiDivisionGEP* FDivisions;
    TXiMEFGEP* FMEF;
};

class TXiRelationDivisionMEFGEP : public TXiRelationDivisionMEFGEP_Base {
    TLX_CLASS(TXiRelationDivisionMEFGEP, TXiRelationDivisionMEFGEP_Base)
public:
    using TXiRelationDivisionMEFGEP_Base::TXiRelationDivisionMEFGEP_Base;

    TXiClientServeur_* CreerTableVide() const override {
        return new TXiRelationDivisionMEFGEP(FDivisions, FMEF);
    }

    // By MEF number.
    std::vector<uint32_t> LiensDeDivision(uint32_t ADivision) {
        return NumerosParChamp(IndexDivisionMEF, &TypeRelationDivisionMEFGEP::NumeroDivision, ADivision);
    }
    std::vector<uint32_t> LiensDeMEFGEP(uint32_t AMEF) {
        return NumerosParChamp(IndexMEFDivision, &TypeRelationDivisionMEFGEP::NumeroMEF, AMEF);
    }
    // 0 when none.
    uint32_t LienDivisionMEF(uint32_t ADivision, uint32_t AMEF);
    // By MEF number.
    std::vector<uint32_t> MEFsDeDivision(uint32_t ADivision);
};
