#pragma once
// The teachers who assess a sub-item at a level, for one class or (class 0) for every class:
// one assignment per person, sub-item-level attachment and class.
// Unlike the other teacher links, the reserved teacher is not refused here.

#include "tables/pattern/TablePattern.h"

struct TypeRelationSousItemNiveauProfesseur {
    uint32_t Ident;
    uint32_t NumeroProfesseur;
    uint32_t NumeroRelationSousItemNiveau;
    uint32_t NumeroClasse; // 0 for none
};
TLX_RECORD(TypeRelationSousItemNiveauProfesseur, Ident, NumeroProfesseur, NumeroRelationSousItemNiveau, NumeroClasse)

class TXiRelationSousItemNiveauProfesseur_Base : public TXiClientServeur<TypeRelationSousItemNiveauProfesseur> {
    TLX_CLASS(TXiRelationSousItemNiveauProfesseur_Base, TXiClientServeur<TypeRelationSousItemNiveauProfesseur>)
public:
    TXiRelationSousItemNiveauProfesseur_Base(TXiClientServeur_* AClasses, TXiClientServeur_* AProfesseurs, TXiClientServeur_* ARelationsSousItemNiveau);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeRelationSousItemNiveauProfesseur>* IndexPersonneRelationClasse; // unique
    TIndexComparaison<TypeRelationSousItemNiveauProfesseur>* IndexRelationClasse;
    TIndexComparaison<TypeRelationSousItemNiveauProfesseur>* IndexClasse;

protected:
    TXiClientServeur_* FClasses;
    TXiClientServeur_* FProfesseurs;
    TXiClientServeur_* FRelationsSousItemNiveau;
};

class TXiRelationSousItemNiveauProfesseur : public TXiRelationSousItemNiveauProfesseur_Base {
    TLX_CLASS(TXiRelationSousItemNiveauProfesseur, TXiRelationSousItemNiveauProfesseur_Base)
public:
    using TXiRelationSousItemNiveauProfesseur_Base::TXiRelationSousItemNiveauProfesseur_Base;

    TXiClientServeur_* CreerTableVide() const override {
        return new TXiRelationSousItemNiveauProfesseur(FClasses, FProfesseurs, FRelationsSousItemNiveau);
    }
};
