#pragma once
// The foods that make up a published meal: a food once per meal.

#include "tables/pattern/TablePattern.h"

#include <vector>

class TXiInternetAliment;
class TXiInternetRepas;

struct TypeInternetRelationRepasAliment {
    uint32_t Ident;
    uint32_t NumeroInternetRepas;
    uint32_t NumeroInternetAliment;
};
TLX_RECORD(TypeInternetRelationRepasAliment, Ident, NumeroInternetRepas, NumeroInternetAliment)

class TXiInternetRelationRepasAliment_Base : public TXiClientServeur<TypeInternetRelationRepasAliment> {
    TLX_CLASS(TXiInternetRelationRepasAliment_Base, TXiClientServeur<TypeInternetRelationRepasAliment>)
public:
    TXiInternetRelationRepasAliment_Base(TXiInternetAliment* AAliments, TXiInternetRepas* ARepas);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeInternetRelationRepasAliment>* IndexRepasAliment; // unique
    TIndexComparaison<TypeInternetRelationRepasAliment>* IndexAlimentRepas;

protected:
    TXiInternetAliment* FAliments;
    TXiInternetRepas* FRepas;
};

class TXiInternetRelationRepasAliment : public TXiInternetRelationRepasAliment_Base {
    TLX_CLASS(TXiInternetRelationRepasAliment, TXiInternetRelationRepasAliment_Base)
public:
    using TXiInternetRelationRepasAliment_Base::TXiInternetRelationRepasAliment_Base;

    TXiClientServeur_* CreerTableVide() const override {
        return new TXiInternetRelationRepasAliment(FAliments, FRepas);
    }

    // The meal's links, by food number.
    std::vector<uint32_t> AlimentsDeRepas(uint32_t ARepas) {
        return NumerosParChamp(IndexRepasAliment, &TypeInternetRelationRepasAliment::NumeroInternetRepas,
                               ARepas);
    }
    // The food's links, by meal number.
    std::vector<uint32_t> RepasDAliment(uint32_t AAliment) {
        return NumerosParChamp(IndexAlimentRepas, &TypeInternetRelationRepasAliment::NumeroInternetAliment,
                               AAliment);
    }
};
