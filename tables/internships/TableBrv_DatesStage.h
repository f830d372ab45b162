#pragma once
// The date ranges of an internship.

#include "tables/pattern/TablePattern.h"

#include <vector>

class TXiStage;

struct TypeDatesStage {
    uint32_t Ident;
    uint32_t NumeroStage;
    TDateTime DateDebut;
    TDateTime DateFin;
};
TLX_RECORD(TypeDatesStage, Ident, NumeroStage, DateDebut, DateFin)

class TXiDatesStage_Base : public TXiClientServeur<TypeDatesStage> {
    TLX_CLASS(TXiDatesStage_Base, TXiClientServeur<TypeDatesStage>)
public:
    explicit TXiDatesStage_Base(TXiStage* AStages);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeDatesStage>* IndexDebut;
    TIndexComparaison<TypeDatesStage>* IndexStageDebut;
    TIndexComparaison<TypeDatesStage>* IndexStageFinDecroissante; // the latest range first

protected:
    TXiStage* FStages;
};

class TXiDatesStage : public TXiDatesStage_Base {
    TLX_CLASS(TXiDatesStage, TXiDatesStage_Base)
public:
    using TXiDatesStage_Base::TXiDatesStage_Base;

    TXiClientServeur_* CreerTableVide() const override { return new TXiDatesStage(FStages); }

    // The latest end first.
    std::vector<uint32_t> DatesDuStage(uint32_t AStage) {
        return NumerosParChamp(IndexStageFinDecroissante, &TypeDatesStage::NumeroStage, AStage);
    }
};
