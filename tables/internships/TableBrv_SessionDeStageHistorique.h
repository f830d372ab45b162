#pragma once
// The internship sessions of past school years, which internships may still name; one per
// year, kind and label.

#include "tables/pattern/TablePattern.h"

class TXiTypeDeStage;

struct TypeSessionDeStageHistorique {
    uint32_t Ident;
    String Libelle;
    uint32_t NumeroTypeDeStage;
    int32_t Annee;
};
TLX_RECORD(TypeSessionDeStageHistorique, Ident, Libelle, NumeroTypeDeStage, Annee)

class TXiSessionDeStageHistorique_Base : public TXiClientServeur<TypeSessionDeStageHistorique> {
    TLX_CLASS(TXiSessionDeStageHistorique_Base, TXiClientServeur<TypeSessionDeStageHistorique>)
public:
    explicit TXiSessionDeStageHistorique_Base(TXiTypeDeStage* ATypesDeStage);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeSessionDeStageHistorique>* IndexAnneeTypeLibelle; // unique
    TIndexComparaison<TypeSessionDeStageHistorique>* IndexTypeDeStage;

protected:
    TXiTypeDeStage* FTypesDeStage;
};

class TXiSessionDeStageHistorique : public TXiSessionDeStageHistorique_Base {
    TLX_CLASS(TXiSessionDeStageHistorique, TXiSessionDeStageHistorique_Base)
public:
    using TXiSessionDeStageHistorique_Base::TXiSessionDeStageHistorique_Base;

    TXiClientServeur_* CreerTableVide() const override {
        return new TXiSessionDeStageHistorique(FTypesDeStage);
    }
};
