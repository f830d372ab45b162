#pragma once
// The acts given during a visit to the infirmary: a visit holds an act once.

#include "tables/pattern/TablePattern.h"

#include <vector>

class TXiActeMedical;
class TXiPassageInfirmerie;

struct TypeRelationActeMedicalPassageInfirmerie {
    uint32_t Ident;
    uint32_t NumeroPassageInfirmerie;
    uint32_t NumeroActeMedical;
};
TLX_RECORD(TypeRelationActeMedicalPassageInfirmerie, Ident, NumeroPassageInfirmerie, NumeroActeMedical)

class TXiRelationActeMedicalPassageInfirmerie_Base : public TXiClientServeur<TypeRelationActeMedicalPassageInfirmerie> {
    TLX_CLASS(TXiRelationActeMedicalPassageInfirmerie_Base, TXiClientServeur<TypeRelationActeMedicalPassageInfirmerie>)
public:
    TXiRelationActeMedicalPassageInfirmerie_Base(TXiActeMedical* AActes, TXiPassageInfirmerie* APassages);

    void DeclarerReferencements() override;
    TXiActeMedical* Actes() const { return FActes; }
    TXiPassageInfirmerie* Passages() const { return FPassages; }

    TIndexComparaison<TypeRelationActeMedicalPassageInfirmerie>* IndexPassageActe; // unique
    TIndexComparaison<TypeRelationActeMedicalPassageInfirmerie>* IndexActe;

private:
    TXiActeMedical* FActes;
    TXiPassageInfirmerie* FPassages;
};

class TXiRelationActeMedicalPassageInfirmerie : public TXiRelationActeMedicalPassageInfirmerie_Base {
    TLX_CLASS(TXiRelationActeMedicalPassageInfirmerie, TXiRelationActeMedicalPassageInfirmerie_Base)
public:
    using TXiRelationActeMedicalPassageInfirmerie_Base::TXiRelationActeMedicalPassageInfirmerie_Base;

    TXiClientServeur_* CreerTableVide() const override {
        return new TXiRelationActeMedicalPassageInfirmerie(Actes(), Passages());
    }

    // 0 when none.
    uint32_t ChercherActeDuPassage(uint32_t APassage, uint32_t AActe);
    // In act order.
    std::vector<uint32_t> ActesDuPassage(uint32_t APassage);
    std::vector<uint32_t> PassagesDeLActe(uint32_t AActe);
};
