#pragma once
// The teachers who assess an item at a level, for one class or (class 0) for every class: one
// assignment per teacher, item-level link and class.

#include "tables/pattern/TablePattern.h"

struct TypeRelationItemNiveauProfesseur {
    uint32_t Ident;
    uint32_t NumeroProfesseur;
    uint32_t NumeroRelationItemNiveau;
    uint32_t NumeroClasse; // 0 for none
};
TLX_RECORD(TypeRelationItemNiveauProfesseur, Ident, NumeroProfesseur, NumeroRelationItemNiveau, NumeroClasse)

class TXiRelationItemNiveauProfesseur_Base : public TXiClientServeur<TypeRelationItemNiveauProfesseur> {
    TLX_CLASS(TXiRelationItemNiveauProfesseur_Base, TXiClientServeur<TypeRelationItemNiveauProfesseur>)
public:
    TXiRelationItemNiveauProfesseur_Base(TXiClientServeur_* AClasses, TXiClientServeur_* AProfesseurs,
                                         TXiClientServeur_* ARelationsItemNiveau);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeRelationItemNiveauProfesseur>* IndexProfesseurRelationClasse; // unique
    TIndexComparaison<TypeRelationItemNiveauProfesseur>* IndexRelationClasse;
    TIndexComparaison<TypeRelationItemNiveauProfesseur>* IndexClasse;

protected:
    TXiClientServeur_* FClasses;
    TXiClientServeur_* FProfesseurs;
    TXiClientServeur_* FRelationsItemNiveau;
};

class TXiRelationItemNiveauProfesseur : public TXiRelationItemNiveauProfesseur_Base {
    TLX_CLASS(TXiRelationItemNiveauProfesseur, TXiRelationItemNiveauProfesseur_Base)
public:
    using TXiRelationItemNiveauProfesseur_Base::TXiRelationItemNiveauProfesseur_Base;

    TXiClientServeur_* CreerTableVide() const override {
        return new TXiRelationItemNiveauProfesseur(FClasses, FProfesseurs, FRelationsItemNiveau);
    }
};
