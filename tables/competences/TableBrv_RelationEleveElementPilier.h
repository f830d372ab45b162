#pragma once
// A pupil's result on a pillar's element, within one of the pupil's validations.

#include "foundation/rtl/DateTime.h"
#include "tables/pattern/TablePattern.h"

#include <vector>

struct TypeRelationEleveElementPilier {
    uint32_t Ident;
    uint32_t NumeroEleve;
    uint32_t NumeroElementPilier;
    uint32_t NumeroRelationElevePilier; // the validation
    uint32_t NumeroNiveauDAcquisition;  // 0 for none
    TDateTime Date;
    String Observation;
};
TLX_RECORD(TypeRelationEleveElementPilier, Ident, NumeroEleve, NumeroElementPilier, NumeroRelationElevePilier,
           NumeroNiveauDAcquisition, Date, Observation)

class TXiRelationEleveElementPilier_Base : public TXiClientServeur<TypeRelationEleveElementPilier> {
    TLX_CLASS(TXiRelationEleveElementPilier_Base, TXiClientServeur<TypeRelationEleveElementPilier>)
public:
    TXiRelationEleveElementPilier_Base(TXiClientServeur_* AElements, TXiClientServeur_* AEleves,
                                       TXiClientServeur_* ANiveaux, TXiClientServeur_* AValidations);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeRelationEleveElementPilier>* IndexEleveElementValidation; // unique
    TIndexComparaison<TypeRelationEleveElementPilier>* IndexValidationElementEleve;
    TIndexComparaison<TypeRelationEleveElementPilier>* IndexElement;
    TIndexComparaison<TypeRelationEleveElementPilier>* IndexNiveau;

protected:
    TXiClientServeur_* FElements;
    TXiClientServeur_* FEleves;
    TXiClientServeur_* FNiveaux;
    TXiClientServeur_* FValidations;
};

class TXiRelationEleveElementPilier : public TXiRelationEleveElementPilier_Base {
    TLX_CLASS(TXiRelationEleveElementPilier, TXiRelationEleveElementPilier_Base)
public:
    using TXiRelationEleveElementPilier_Base::TXiRelationEleveElementPilier_Base;

    TXiClientServeur_* CreerTableVide() const override {
        return new TXiRelationEleveElementPilier(FElements, FEleves, FNiveaux, FValidations);
    }

    std::vector<uint32_t> NumerosResultatsDeLElement(uint32_t AElement) {
        return NumerosParChamp(IndexElement, &TypeRelationEleveElementPilier::NumeroElementPilier, AElement);
    }
    // By element, pupil.
    std::vector<uint32_t> NumerosResultatsDeLaValidation(uint32_t AValidation) {
        return NumerosParChamp(IndexValidationElementEleve,
                               &TypeRelationEleveElementPilier::NumeroRelationElevePilier, AValidation);
    }
    std::vector<uint32_t> NumerosResultatsDuNiveau(uint32_t ANiveau) {
        return NumerosParChamp(IndexNiveau, &TypeRelationEleveElementPilier::NumeroNiveauDAcquisition,
                               ANiveau);
    }
};
