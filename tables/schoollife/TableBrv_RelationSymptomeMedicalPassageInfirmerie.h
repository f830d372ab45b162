#pragma once
// The symptoms shown during a visit to the infirmary: a visit holds a symptom once.

#include "tables/pattern/TablePattern.h"

#include <vector>

class TXiSymptomeMedical;
class TXiPassageInfirmerie;

struct TypeRelationSymptomeMedicalPassageInfirmerie {
    uint32_t Ident;
    uint32_t NumeroPassageInfirmerie;
    uint32_t NumeroSymptomeMedical;
};
TLX_RECORD(TypeRelationSymptomeMedicalPassageInfirmerie, Ident, NumeroPassageInfirmerie, NumeroSymptomeMedical)

class TXiRelationSymptomeMedicalPassageInfirmerie_Base : public TXiClientServeur<TypeRelationSymptomeMedicalPassageInfirmerie> {
    TLX_CLASS(TXiRelationSymptomeMedicalPassageInfirmerie_Base, TXiClientServeur<TypeRelationSymptomeMedicalPassageInfirmerie>)
public:
    TXiRelationSymptomeMedicalPassageInfirmerie_Base(TXiPassageInfirmerie* APassages, TXiSymptomeMedical* ASymptomes);

    void DeclarerReferencements() override;
    TXiSymptomeMedical* Symptomes() const { return FSymptomes; }
    TXiPassageInfirmerie* Passages() const { return FPassages; }

    TIndexComparaison<TypeRelationSymptomeMedicalPassageInfirmerie>* IndexPassageSymptome; // unique
    TIndexComparaison<TypeRelationSymptomeMedicalPassageInfirmerie>* IndexSymptome;

private:
    TXiSymptomeMedical* FSymptomes;
    TXiPassageInfirmerie* FPassages;
};

class TXiRelationSymptomeMedicalPassageInfirmerie : public TXiRelationSymptomeMedicalPassageInfirmerie_Base {
    TLX_CLASS(TXiRelationSymptomeMedicalPassageInfirmerie, TXiRelationSymptomeMedicalPassageInfirmerie_Base)
public:
    using TXiRelationSymptomeMedicalPassageInfirmerie_Base::TXiRelationSymptomeMedicalPassageInfirmerie_Base;

    TXiClientServeur_* CreerTableVide() const override {
        return new TXiRelationSymptomeMedicalPassageInfirmerie(Passages(), Symptomes());
    }

    // 0 when none.
    uint32_t ChercherSymptomeDuPassage(uint32_t APassage, uint32_t ASymptome);
    // In symptom order.
    std::vector<uint32_t> SymptomesDuPassage(uint32_t APassage);
    std::vector<uint32_t> PassagesDuSymptome(uint32_t ASymptome);
};
