#pragma once
// The levels a competence sub-item is attached to: one attachment per level and sub-item.

#include "tables/pattern/TablePattern.h"

struct TypeRelationSousItemNiveau {
    uint32_t Ident;
    uint32_t NumeroNiveau;
    uint32_t NumeroSousItem; // an article of the competences
};
TLX_RECORD(TypeRelationSousItemNiveau, Ident, NumeroNiveau, NumeroSousItem)

class TXiRelationSousItemNiveau_Base : public TXiClientServeur<TypeRelationSousItemNiveau> {
    TLX_CLASS(TXiRelationSousItemNiveau_Base, TXiClientServeur<TypeRelationSousItemNiveau>)
public:
    TXiRelationSousItemNiveau_Base(TXiClientServeur_* ACompetences, TXiClientServeur_* ANiveaux);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeRelationSousItemNiveau>* IndexNiveauSousItem; // unique
    TIndexComparaison<TypeRelationSousItemNiveau>* IndexSousItem;

protected:
    TXiClientServeur_* FCompetences;
    TXiClientServeur_* FNiveaux;
};

class TXiRelationSousItemNiveau : public TXiRelationSousItemNiveau_Base {
    TLX_CLASS(TXiRelationSousItemNiveau, TXiRelationSousItemNiveau_Base)
public:
    using TXiRelationSousItemNiveau_Base::TXiRelationSousItemNiveau_Base;

    TXiClientServeur_* CreerTableVide() const override {
        return new TXiRelationSousItemNiveau(FCompetences, FNiveaux);
    }
};
