#pragma once
// The MEF a forecast class will hold and the number of pupils of each: a MEF is listed at most
// once per forecast class.

#include "tables/pattern/TablePattern.h"

#include <vector>

class TXiClassePrev;
class TXiMEF;

struct TypeRelationClassePrevMEF {
    uint32_t Ident;
    uint32_t NumeroClassePrev;
    uint32_t NumeroMEF;
    uint32_t Effectif; // pupils of that MEF planned in the class
};
TLX_RECORD(TypeRelationClassePrevMEF, Ident, NumeroClassePrev, NumeroMEF, Effectif)

class TXiRelationClassePrevMEF_Base : public TXiClientServeur<TypeRelationClassePrevMEF> {
    TLX_CLASS(TXiRelationClassePrevMEF_Base, TXiClientServeur<TypeRelationClassePrevMEF>)
public:
    TXiRelationClassePrevMEF_Base(TXiClassePrev* AClassesPrev, TXiMEF* AMEFs);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeRelationClassePrevMEF>* IndexClasseMEF; // unique
    TIndexComparaison<TypeRelationClassePrevMEF>* IndexMEFClasse;

protected:
    TXiClassePrev* FClassesPrev;
    TXiMEF* FMEFs;
};

class TXiRelationClassePrevMEF : public TXiRelationClassePrevMEF_Base {
    TLX_CLASS(TXiRelationClassePrevMEF, TXiRelationClassePrevMEF_Base)
public:
    using TXiRelationClassePrevMEF_Base::TXiRelationClassePrevMEF_Base;

    TXiClientServeur_* CreerTableVide() const override {
        return new TXiRelationClassePrevMEF(FClassesPrev, FMEFs);
    }

    // The row of the pair; 0 when none.
    uint32_t ChercherRelationClassePrevMEF(uint32_t AClassePrev, uint32_t AMEF);
    std::vector<uint32_t> NumerosRelationsClassePrevDeLaClasse(uint32_t AClassePrev) {
        return NumerosParChamp(IndexClasseMEF, &TypeRelationClassePrevMEF::NumeroClassePrev, AClassePrev);
    }
    std::vector<uint32_t> NumerosRelationsClassePrevDuMEF(uint32_t AMEF) {
        return NumerosParChamp(IndexMEFClasse, &TypeRelationClassePrevMEF::NumeroMEF, AMEF);
    }
    // By ascending MEF number.
    std::vector<uint32_t> MEFsDeLaClassePrev(uint32_t AClassePrev);
    std::vector<uint32_t> ClassesPrevDuMEF(uint32_t AMEF);
    // 0 when the pair has no row.
    uint32_t EffectifDeLaClassePrevPourMEF(uint32_t AClassePrev, uint32_t AMEF);
    // Over its MEF; 0 for a class without MEF.
    uint32_t EffectifTotalDeLaClassePrev(uint32_t AClassePrev);
};
