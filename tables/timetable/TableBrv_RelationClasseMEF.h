#pragma once
// The MEF of a class: one article per class and MEF; never the empty class.

#include "tables/pattern/TablePattern.h"

#include <vector>

class TXiClasse;
class TXiMEF;

struct TypeRelationClasseMEF {
    uint32_t Ident;
    uint32_t NumeroClasse;
    uint32_t NumeroMEF;
};
TLX_RECORD(TypeRelationClasseMEF, Ident, NumeroClasse, NumeroMEF)

class TXiRelationClasseMEF_Base : public TXiClientServeur<TypeRelationClasseMEF> {
    TLX_CLASS(TXiRelationClasseMEF_Base, TXiClientServeur<TypeRelationClasseMEF>)
public:
    TXiRelationClasseMEF_Base(TXiClasse* AClasses, TXiMEF* AMEF);

    void DeclarerReferencements() override;
    void DeclarerValeursInterdites() override;

    TIndexComparaison<TypeRelationClasseMEF>* IndexClasseMEF; // unique
    TIndexComparaison<TypeRelationClasseMEF>* IndexMEFClasse;

protected:
    TXiClasse* FClasses;
    TXiMEF* FMEF;
};

class TXiRelationClasseMEF : public TXiRelationClasseMEF_Base {
    TLX_CLASS(TXiRelationClasseMEF, TXiRelationClasseMEF_Base)
public:
    using TXiRelationClasseMEF_Base::TXiRelationClasseMEF_Base;

    TXiClientServeur_* CreerTableVide() const override { return new TXiRelationClasseMEF(FClasses, FMEF); }

    // By MEF number.
    std::vector<uint32_t> LiensDeClasseMEF(uint32_t AClasse) {
        return NumerosParChamp(IndexClasseMEF, &TypeRelationClasseMEF::NumeroClasse, AClasse);
    }
    std::vector<uint32_t> LiensDeMEF(uint32_t AMEF) {
        return NumerosParChamp(IndexMEFClasse, &TypeRelationClasseMEF::NumeroMEF, AMEF);
    }
    // 0 when none.
    uint32_t LienClasseMEF(uint32_t AClasse, uint32_t AMEF);
    // By class number.
    std::vector<uint32_t> ClassesDeMEF(uint32_t AMEF);
};
