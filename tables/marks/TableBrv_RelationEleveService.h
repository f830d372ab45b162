#pragma once
// A pupil's bonus points for a service in a marking period (mark encoding).

#include "tables/pattern/TablePattern.h"

class TXiEleve;
class TXiRelationPeriodeNotationService;

struct TypeRelationEleveService {
    uint32_t Ident;
    uint32_t NumeroEleve;
    uint32_t NumeroRelationPeriodeNotationService;
    uint16_t Bonus;
};
TLX_RECORD(TypeRelationEleveService, Ident, NumeroEleve, NumeroRelationPeriodeNotationService, Bonus)

class TXiRelationEleveService_Base : public TXiClientServeur<TypeRelationEleveService> {
    TLX_CLASS(TXiRelationEleveService_Base, TXiClientServeur<TypeRelationEleveService>)
public:
    TXiRelationEleveService_Base(TXiEleve* AEleves, TXiRelationPeriodeNotationService* AReglages);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeRelationEleveService>* IndexEleveReglage; // unique
    TIndexComparaison<TypeRelationEleveService>* IndexReglageEleve;

protected:
    TXiEleve* FEleves;
    TXiRelationPeriodeNotationService* FReglages;
};

class TXiRelationEleveService : public TXiRelationEleveService_Base {
    TLX_CLASS(TXiRelationEleveService, TXiRelationEleveService_Base)
public:
    using TXiRelationEleveService_Base::TXiRelationEleveService_Base;

    TXiClientServeur_* CreerTableVide() const override {
        return new TXiRelationEleveService(FEleves, FReglages);
    }

    std::vector<uint32_t> RelationsDeLEleve(uint32_t AEleve) {
        return NumerosParChamp(IndexEleveReglage, &TypeRelationEleveService::NumeroEleve, AEleve);
    }
    std::vector<uint32_t> RelationsDeLaRelationPeriodeService(uint32_t AReglage) {
        return NumerosParChamp(IndexReglageEleve,
                               &TypeRelationEleveService::NumeroRelationPeriodeNotationService, AReglage);
    }
};
