#pragma once
// The internship sessions of the year, each of one kind; a new session takes the kind that
// the kinds' table keeps as default.

#include "tables/pattern/TablePattern.h"

#include <vector>

class TXiTypeDeStage;

struct TypeSessionDeStage {
    uint32_t Ident;
    String Libelle;
    uint32_t NumeroTypeDeStage;
};
TLX_RECORD(TypeSessionDeStage, Ident, Libelle, NumeroTypeDeStage)

class TXiSessionDeStage_Base : public TXiClientServeur<TypeSessionDeStage> {
    TLX_CLASS(TXiSessionDeStage_Base, TXiClientServeur<TypeSessionDeStage>)
public:
    explicit TXiSessionDeStage_Base(TXiTypeDeStage* ATypesDeStage);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeSessionDeStage>* IndexTypeLibelle;
    TIndexComparaison<TypeSessionDeStage>* IndexLibelle;

protected:
    TXiTypeDeStage* FTypesDeStage;
};

class TXiSessionDeStage : public TXiSessionDeStage_Base {
    TLX_CLASS(TXiSessionDeStage, TXiSessionDeStage_Base)
public:
    using TXiSessionDeStage_Base::TXiSessionDeStage_Base;

    TXiClientServeur_* CreerTableVide() const override { return new TXiSessionDeStage(FTypesDeStage); }
    // Of the default kind.
    void RemplirArticleDefaut(TypeSessionDeStage& ARecord) override;

    // By label.
    std::vector<uint32_t> SessionsDuTypeDeStage(uint32_t ATypeDeStage) {
        return NumerosParChamp(IndexTypeLibelle, &TypeSessionDeStage::NumeroTypeDeStage, ATypeDeStage);
    }
};
