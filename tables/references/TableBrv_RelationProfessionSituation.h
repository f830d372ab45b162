#pragma once
// Which situations go with which professions: one article per profession and situation.

#include "tables/pattern/TablePattern.h"

#include <vector>

class TXiProfession;
class TXiSituation;

struct TypeRelationProfessionSituation {
    uint32_t Ident;
    uint32_t NumeroProfession;
    uint32_t NumeroSituation;
};
TLX_RECORD(TypeRelationProfessionSituation, Ident, NumeroProfession, NumeroSituation)

class TXiRelationProfessionSituation_Base : public TXiClientServeur<TypeRelationProfessionSituation> {
    TLX_CLASS(TXiRelationProfessionSituation_Base, TXiClientServeur<TypeRelationProfessionSituation>)
public:
    TXiRelationProfessionSituation_Base(TXiProfession* AProfessions, TXiSituation* ASituations);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeRelationProfessionSituation>* IndexProfessionSituation; // unique
    TIndexComparaison<TypeRelationProfessionSituation>* IndexSituationProfession;

protected:
    TXiProfession* FProfessions;
    TXiSituation* FSituations;
};

class TXiRelationProfessionSituation : public TXiRelationProfessionSituation_Base {
    TLX_CLASS(TXiRelationProfessionSituation, TXiRelationProfessionSituation_Base)
public:
    using TXiRelationProfessionSituation_Base::TXiRelationProfessionSituation_Base;

    TXiClientServeur_* CreerTableVide() const override {
        return new TXiRelationProfessionSituation(FProfessions, FSituations);
    }

    std::vector<uint32_t> NumerosSituationsDeProfession(uint32_t AProfession) {
        return NumerosParChamp(IndexProfessionSituation, &TypeRelationProfessionSituation::NumeroProfession,
                               AProfession);
    }
    std::vector<uint32_t> NumerosProfessionsDeSituation(uint32_t ASituation) {
        return NumerosParChamp(IndexSituationProfession, &TypeRelationProfessionSituation::NumeroSituation,
                               ASituation);
    }
    // 0 when none.
    uint32_t RelationPourProfessionEtSituation(uint32_t AProfession, uint32_t ASituation);
};
