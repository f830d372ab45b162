#pragma once
// Which competence items are assessed at which level, for a modern-language subject when the
// item is language-specific: one link per level, item and language (0 for none).

#include "tables/pattern/TablePattern.h"

struct TypeRelationItemNiveau {
    uint32_t Ident;
    uint32_t NumeroNiveau;
    uint32_t NumeroItem;       // the competence
    uint32_t NumeroMatiereLVE; // 0 for none
};
TLX_RECORD(TypeRelationItemNiveau, Ident, NumeroNiveau, NumeroItem, NumeroMatiereLVE)

class TXiRelationItemNiveau_Base : public TXiClientServeur<TypeRelationItemNiveau> {
    TLX_CLASS(TXiRelationItemNiveau_Base, TXiClientServeur<TypeRelationItemNiveau>)
public:
    TXiRelationItemNiveau_Base(TXiClientServeur_* ACompetences, TXiClientServeur_* AMatieres,
                               TXiClientServeur_* ANiveaux);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeRelationItemNiveau>* IndexNiveauItemMatiere; // unique
    TIndexComparaison<TypeRelationItemNiveau>* IndexItem;
    TIndexComparaison<TypeRelationItemNiveau>* IndexMatiereLVE;

protected:
    TXiClientServeur_* FCompetences;
    TXiClientServeur_* FMatieres;
    TXiClientServeur_* FNiveaux;
};

class TXiRelationItemNiveau : public TXiRelationItemNiveau_Base {
    TLX_CLASS(TXiRelationItemNiveau, TXiRelationItemNiveau_Base)
public:
    using TXiRelationItemNiveau_Base::TXiRelationItemNiveau_Base;

    TXiClientServeur_* CreerTableVide() const override {
        return new TXiRelationItemNiveau(FCompetences, FMatieres, FNiveaux);
    }
};
