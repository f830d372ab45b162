#pragma once
// The services and marking periods in which an assignment counts: one link per assignment and
// service, with its principal period and, optionally, a second one.

#include "tables/pattern/TablePattern.h"

class TXiDevoir;
class TXiPeriodeNotation;
class TXiService;

struct TypeRelationDevoirService {
    uint32_t Ident;
    uint32_t NumeroDevoir;
    uint32_t NumeroService;
    uint32_t NumeroPeriodeNotationPrincipale;
    uint32_t NumeroPeriodeNotationSecondaire; // 0 for none
};
TLX_RECORD(TypeRelationDevoirService, Ident, NumeroDevoir, NumeroService, NumeroPeriodeNotationPrincipale,
           NumeroPeriodeNotationSecondaire)

class TXiRelationDevoirService_Base : public TXiClientServeur<TypeRelationDevoirService> {
    TLX_CLASS(TXiRelationDevoirService_Base, TXiClientServeur<TypeRelationDevoirService>)
public:
    TXiRelationDevoirService_Base(TXiDevoir* ADevoirs, TXiPeriodeNotation* APeriodes, TXiService* AServices);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeRelationDevoirService>* IndexDevoirService; // unique
    TIndexComparaison<TypeRelationDevoirService>* IndexServiceDevoir;
    TIndexComparaison<TypeRelationDevoirService>* IndexServicePrincipale;
    TIndexComparaison<TypeRelationDevoirService>* IndexServiceSecondaire;
    TIndexComparaison<TypeRelationDevoirService>* IndexPrincipale;
    TIndexComparaison<TypeRelationDevoirService>* IndexSecondaire;

protected:
    TXiDevoir* FDevoirs;
    TXiPeriodeNotation* FPeriodes;
    TXiService* FServices;
};

class TXiRelationDevoirService : public TXiRelationDevoirService_Base {
    TLX_CLASS(TXiRelationDevoirService, TXiRelationDevoirService_Base)
public:
    using TXiRelationDevoirService_Base::TXiRelationDevoirService_Base;

    TXiClientServeur_* CreerTableVide() const override {
        return new TXiRelationDevoirService(FDevoirs, FPeriodes, FServices);
    }
    // Counting in the first trimester.
    void RemplirArticleDefaut(TypeRelationDevoirService& ARecord) override;

    uint32_t NumeroDeRelation(uint32_t ADevoir, uint32_t AService);
    std::vector<uint32_t> RelationsDuDevoir(uint32_t ADevoir) {
        return NumerosParChamp(IndexDevoirService, &TypeRelationDevoirService::NumeroDevoir, ADevoir);
    }
    std::vector<uint32_t> RelationsDeLaPeriodePrincipale(uint32_t APeriode) {
        return NumerosParChamp(IndexPrincipale, &TypeRelationDevoirService::NumeroPeriodeNotationPrincipale,
                               APeriode);
    }
    std::vector<uint32_t> RelationsDeLaPeriodeSecondaire(uint32_t APeriode) {
        return NumerosParChamp(IndexSecondaire, &TypeRelationDevoirService::NumeroPeriodeNotationSecondaire,
                               APeriode);
    }
    std::vector<uint32_t> RelationsDuService(uint32_t AService) {
        return NumerosParChamp(IndexServiceSecondaire, &TypeRelationDevoirService::NumeroService, AService);
    }
    // In service order.
    std::vector<uint32_t> ServicesDuDevoir(uint32_t ADevoir);
    uint32_t PremierServiceDuDevoir(uint32_t ADevoir);
};
