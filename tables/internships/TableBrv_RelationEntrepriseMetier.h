#pragma once
// The trades of each company, each once.

#include "tables/pattern/TablePattern.h"

#include <vector>

class TXiEntreprise;
class TXiMetier;

struct TypeRelationEntrepriseMetier {
    uint32_t Ident;
    uint32_t NumeroEntreprise;
    uint32_t NumeroMetier;
};
TLX_RECORD(TypeRelationEntrepriseMetier, Ident, NumeroEntreprise, NumeroMetier)

class TXiRelationEntrepriseMetier_Base : public TXiClientServeur<TypeRelationEntrepriseMetier> {
    TLX_CLASS(TXiRelationEntrepriseMetier_Base, TXiClientServeur<TypeRelationEntrepriseMetier>)
public:
    TXiRelationEntrepriseMetier_Base(TXiEntreprise* AEntreprises, TXiMetier* AMetiers);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeRelationEntrepriseMetier>* IndexEntrepriseMetier; // unique
    TIndexComparaison<TypeRelationEntrepriseMetier>* IndexMetier;

protected:
    TXiEntreprise* FEntreprises;
    TXiMetier* FMetiers;
};

class TXiRelationEntrepriseMetier : public TXiRelationEntrepriseMetier_Base {
    TLX_CLASS(TXiRelationEntrepriseMetier, TXiRelationEntrepriseMetier_Base)
public:
    using TXiRelationEntrepriseMetier_Base::TXiRelationEntrepriseMetier_Base;

    TXiClientServeur_* CreerTableVide() const override {
        return new TXiRelationEntrepriseMetier(FEntreprises, FMetiers);
    }

    // The company's links, by trade.
    std::vector<uint32_t> MetiersDeLEntreprise(uint32_t AEntreprise) {
        return NumerosParChamp(IndexEntrepriseMetier, &TypeRelationEntrepriseMetier::NumeroEntreprise,
                               AEntreprise);
    }
    std::vector<uint32_t> EntreprisesDuMetier(uint32_t AMetier) {
        return NumerosParChamp(IndexMetier, &TypeRelationEntrepriseMetier::NumeroMetier, AMetier);
    }
};
