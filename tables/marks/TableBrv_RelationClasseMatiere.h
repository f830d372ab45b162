#pragma once
// The weight of a subject in a class; never on the reserved class or the reserved subject.

#include "tables/pattern/TablePattern.h"

class TXiClasse;
class TXiMatiere;

struct TypeRelationClasseMatiere {
    uint32_t Ident;
    uint32_t NumeroClasse;
    uint32_t NumeroMatiere;
    uint32_t Poids;
};
TLX_RECORD(TypeRelationClasseMatiere, Ident, NumeroClasse, NumeroMatiere, Poids)

class TXiRelationClasseMatiere_Base : public TXiClientServeur<TypeRelationClasseMatiere> {
    TLX_CLASS(TXiRelationClasseMatiere_Base, TXiClientServeur<TypeRelationClasseMatiere>)
public:
    TXiRelationClasseMatiere_Base(TXiClasse* AClasses, TXiMatiere* AMatieres);

    void DeclarerReferencements() override;
    void DeclarerValeursInterdites() override;

    TIndexComparaison<TypeRelationClasseMatiere>* IndexClasseMatiere; // unique
    TIndexComparaison<TypeRelationClasseMatiere>* IndexMatiereClasse;

protected:
    TXiClasse* FClasses;
    TXiMatiere* FMatieres;
};

class TXiRelationClasseMatiere : public TXiRelationClasseMatiere_Base {
    TLX_CLASS(TXiRelationClasseMatiere, TXiRelationClasseMatiere_Base)
public:
    using TXiRelationClasseMatiere_Base::TXiRelationClasseMatiere_Base;

    TXiClientServeur_* CreerTableVide() const override {
        return new TXiRelationClasseMatiere(FClasses, FMatieres);
    }
    // Weight 1.
    void RemplirArticleDefaut(TypeRelationClasseMatiere& ARecord) override;

    // By subject.
    std::vector<uint32_t> LiensDeClasse(uint32_t AClasse) {
        return NumerosParChamp(IndexClasseMatiere, &TypeRelationClasseMatiere::NumeroClasse, AClasse);
    }
    std::vector<uint32_t> LiensDeMatiere(uint32_t AMatiere) {
        return NumerosParChamp(IndexMatiereClasse, &TypeRelationClasseMatiere::NumeroMatiere, AMatiere);
    }
    uint32_t LienClasseMatiere(uint32_t AClasse, uint32_t AMatiere);
};
