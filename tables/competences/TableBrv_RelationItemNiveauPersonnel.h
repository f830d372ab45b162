#pragma once
// The staff members who assess an item at a level, for one class or (class 0) for every class: one
// assignment per staff member, item-level link and class.

#include "tables/pattern/TablePattern.h"

struct TypeRelationItemNiveauPersonnel {
    uint32_t Ident;
    uint32_t NumeroPersonnel;
    uint32_t NumeroRelationItemNiveau;
    uint32_t NumeroClasse; // 0 for none
};
TLX_RECORD(TypeRelationItemNiveauPersonnel, Ident, NumeroPersonnel, NumeroRelationItemNiveau, NumeroClasse)

class TXiRelationItemNiveauPersonnel_Base : public TXiClientServeur<TypeRelationItemNiveauPersonnel> {
    TLX_CLASS(TXiRelationItemNiveauPersonnel_Base, TXiClientServeur<TypeRelationItemNiveauPersonnel>)
public:
    TXiRelationItemNiveauPersonnel_Base(TXiClientServeur_* AClasses, TXiClientServeur_* APersonnels,
                                        TXiClientServeur_* ARelationsItemNiveau);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeRelationItemNiveauPersonnel>* IndexPersonnelRelationClasse; // unique
    TIndexComparaison<TypeRelationItemNiveauPersonnel>* IndexRelationClasse;
    TIndexComparaison<TypeRelationItemNiveauPersonnel>* IndexClasse;

protected:
    TXiClientServeur_* FClasses;
    TXiClientServeur_* FPersonnels;
    TXiClientServeur_* FRelationsItemNiveau;
};

class TXiRelationItemNiveauPersonnel : public TXiRelationItemNiveauPersonnel_Base {
    TLX_CLASS(TXiRelationItemNiveauPersonnel, TXiRelationItemNiveauPersonnel_Base)
public:
    using TXiRelationItemNiveauPersonnel_Base::TXiRelationItemNiveauPersonnel_Base;

    TXiClientServeur_* CreerTableVide() const override {
        return new TXiRelationItemNiveauPersonnel(FClasses, FPersonnels, FRelationsItemNiveau);
    }
};
