#pragma once
// The staff members who assess a sub-item at a level, for one class or (class 0) for every class:
// one assignment per person, sub-item-level attachment and class.

#include "tables/pattern/TablePattern.h"

struct TypeRelationSousItemNiveauPersonnel {
    uint32_t Ident;
    uint32_t NumeroPersonnel;
    uint32_t NumeroRelationSousItemNiveau;
    uint32_t NumeroClasse; // 0 for none
};
TLX_RECORD(TypeRelationSousItemNiveauPersonnel, Ident, NumeroPersonnel, NumeroRelationSousItemNiveau, NumeroClasse)

class TXiRelationSousItemNiveauPersonnel_Base : public TXiClientServeur<TypeRelationSousItemNiveauPersonnel> {
    TLX_CLASS(TXiRelationSousItemNiveauPersonnel_Base, TXiClientServeur<TypeRelationSousItemNiveauPersonnel>)
public:
    TXiRelationSousItemNiveauPersonnel_Base(TXiClientServeur_* AClasses, TXiClientServeur_* APersonnels, TXiClientServeur_* ARelationsSousItemNiveau);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeRelationSousItemNiveauPersonnel>* IndexPersonneRelationClasse; // unique
    TIndexComparaison<TypeRelationSousItemNiveauPersonnel>* IndexRelationClasse;
    TIndexComparaison<TypeRelationSousItemNiveauPersonnel>* IndexClasse;

protected:
    TXiClientServeur_* FClasses;
    TXiClientServeur_* FPersonnels;
    TXiClientServeur_* FRelationsSousItemNiveau;
};

class TXiRelationSousItemNiveauPersonnel : public TXiRelationSousItemNiveauPersonnel_Base {
    TLX_CLASS(TXiRelationSousItemNiveauPersonnel, TXiRelationSousItemNiveauPersonnel_Base)
public:
    using TXiRelationSousItemNiveauPersonnel_Base::TXiRelationSousItemNiveauPersonnel_Base;

    TXiClientServeur_* CreerTableVide() const override {
        return new TXiRelationSousItemNiveauPersonnel(FClasses, FPersonnels, FRelationsSousItemNiveau);
    }
};
