#pragma once
// Which forecast service realises which subject-MEF relation, once per pair; and the service a
// relation is to be attached to in a forecast class.

#include "foundation/collections/EnsembleDe.h"
#include "tables/pattern/TablePattern.h"

#include <vector>

class TXiRelationMatiereMEF;
class TXiServicePrevisionnel;

struct TypeRelationServicePrevisionnelMatiereMEF {
    uint32_t Ident;
    uint32_t NumeroServicePrev;
    uint32_t NumeroRelationMatiereMEF;
};
TLX_RECORD(TypeRelationServicePrevisionnelMatiereMEF, Ident, NumeroServicePrev, NumeroRelationMatiereMEF)

class TXiRelationServicePrevisionnelMatiereMEF_Base
    : public TXiClientServeur<TypeRelationServicePrevisionnelMatiereMEF> {
    TLX_CLASS(TXiRelationServicePrevisionnelMatiereMEF_Base,
              TXiClientServeur<TypeRelationServicePrevisionnelMatiereMEF>)
public:
    TXiRelationServicePrevisionnelMatiereMEF_Base(TXiRelationMatiereMEF* ARelations,
                                                  TXiServicePrevisionnel* AServices);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeRelationServicePrevisionnelMatiereMEF>* IndexServiceRelation; // unique
    TIndexComparaison<TypeRelationServicePrevisionnelMatiereMEF>* IndexRelationService;

protected:
    TXiRelationMatiereMEF* FRelations;
    TXiServicePrevisionnel* FServices;
};

class TXiRelationServicePrevisionnelMatiereMEF : public TXiRelationServicePrevisionnelMatiereMEF_Base {
    TLX_CLASS(TXiRelationServicePrevisionnelMatiereMEF, TXiRelationServicePrevisionnelMatiereMEF_Base)
public:
    using TXiRelationServicePrevisionnelMatiereMEF_Base::TXiRelationServicePrevisionnelMatiereMEF_Base;

    TXiClientServeur_* CreerTableVide() const override {
        return new TXiRelationServicePrevisionnelMatiereMEF(FRelations, FServices);
    }

    // The link of the pair; 0 when none.
    uint32_t ChercherLienServiceRelation(uint32_t AService, uint32_t ARelation);
    std::vector<uint32_t> NumerosLiensDuServicePrev(uint32_t AService) {
        return NumerosParChamp(IndexServiceRelation, &TypeRelationServicePrevisionnelMatiereMEF::NumeroServicePrev,
                               AService);
    }
    std::vector<uint32_t> NumerosLiensDeLaRelationMatiereMEF(uint32_t ARelation) {
        return NumerosParChamp(IndexRelationService,
                               &TypeRelationServicePrevisionnelMatiereMEF::NumeroRelationMatiereMEF, ARelation);
    }
    std::vector<uint32_t> NumerosRelationsMatiereMEFDuService(uint32_t AService);
    std::vector<uint32_t> NumerosServicesPrevDeLaRelationMatiereMEF(uint32_t ARelation);
    // The MEF of its linked relations that exist.
    TypeEnsembleCardinal EnsembleMEFsDuServicePrev(uint32_t AService);
    // A father, not a grouping, of the relation's subject, discipline and weighting, with the
    // establishment's three durations.
    bool ServiceConformeALaRelation(uint32_t AService, uint32_t ARelation) const;
    std::vector<uint32_t> NumerosServicesConformesDeLaRelation(uint32_t ARelation);
    bool DureesServiceConformesALaRelation(uint32_t ARelation, uint32_t AService) const;
    // Its own root, of the relation's subject, modality, weighting, discipline and durations.
    bool ServiceCorrespondALaRelation(uint32_t AService, uint32_t ARelation) const;
    // Among the forecast class's matching services: the first already linked to the
    // relation's mother, else the first without a relation of the relation's MEF; 0 when none.
    uint32_t ServicePrevPourRelationMatiereMEF(uint32_t AClassePrev, uint32_t ARelation);
    bool EstServiceRacine(uint32_t AService) const;
};
