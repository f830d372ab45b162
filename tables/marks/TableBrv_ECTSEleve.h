#pragma once
// The ECTS credits of a pupil for a service in a marking period (one per pupil and
// period-service setting).

#include "tables/pattern/TablePattern.h"

class TXiEleve;
class TXiRelationPeriodeNotationService;

struct TypeECTSEleve {
    uint32_t Ident;
    uint32_t NumeroEleve;
    uint32_t NumeroRelationPeriodeNotationService;
    int32_t NbECTS;
};
TLX_RECORD(TypeECTSEleve, Ident, NumeroEleve, NumeroRelationPeriodeNotationService, NbECTS)

class TXiECTSEleve_Base : public TXiClientServeur<TypeECTSEleve> {
    TLX_CLASS(TXiECTSEleve_Base, TXiClientServeur<TypeECTSEleve>)
public:
    TXiECTSEleve_Base(TXiEleve* AEleves, TXiRelationPeriodeNotationService* AReglages);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeECTSEleve>* IndexEleveReglage; // unique
    TIndexComparaison<TypeECTSEleve>* IndexReglage;

protected:
    TXiEleve* FEleves;
    TXiRelationPeriodeNotationService* FReglages;
};

class TXiECTSEleve : public TXiECTSEleve_Base {
    TLX_CLASS(TXiECTSEleve, TXiECTSEleve_Base)
public:
    using TXiECTSEleve_Base::TXiECTSEleve_Base;

    TXiClientServeur_* CreerTableVide() const override { return new TXiECTSEleve(FEleves, FReglages); }

    std::vector<uint32_t> ECTSDeLaRelation(uint32_t AReglage) {
        return NumerosParChamp(IndexReglage, &TypeECTSEleve::NumeroRelationPeriodeNotationService, AReglage);
    }
};
