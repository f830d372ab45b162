#pragma once
// The subjects in which a teacher can substitute. Neither the reserved teacher nor the empty
// subject may be named.

#include "tables/pattern/TablePattern.h"

#include <vector>

class TXiMatiere;
class TXiProfesseur;

struct TypeRelationRemplacantMatiere {
    uint32_t Ident;
    uint32_t NumeroRemplacant;
    uint32_t NumeroMatiere;
};
TLX_RECORD(TypeRelationRemplacantMatiere, Ident, NumeroRemplacant, NumeroMatiere)

class TXiRelationRemplacantMatiere_Base : public TXiClientServeur<TypeRelationRemplacantMatiere> {
    TLX_CLASS(TXiRelationRemplacantMatiere_Base, TXiClientServeur<TypeRelationRemplacantMatiere>)
public:
    TXiRelationRemplacantMatiere_Base(TXiMatiere* AMatieres, TXiProfesseur* AProfesseurs);

    void DeclarerReferencements() override;
    void DeclarerValeursInterdites() override;

    TIndexComparaison<TypeRelationRemplacantMatiere>* IndexRemplacantMatiere; // unique
    TIndexComparaison<TypeRelationRemplacantMatiere>* IndexMatiereRemplacant;

protected:
    TXiMatiere* FMatieres;
    TXiProfesseur* FProfesseurs;
};

class TXiRelationRemplacantMatiere : public TXiRelationRemplacantMatiere_Base {
    TLX_CLASS(TXiRelationRemplacantMatiere, TXiRelationRemplacantMatiere_Base)
public:
    using TXiRelationRemplacantMatiere_Base::TXiRelationRemplacantMatiere_Base;

    TXiClientServeur_* CreerTableVide() const override {
        return new TXiRelationRemplacantMatiere(FMatieres, FProfesseurs);
    }

    std::vector<uint32_t> NumerosRemplacantsDeMatiere(uint32_t AMatiere) {
        return NumerosParChamp(IndexMatiereRemplacant, &TypeRelationRemplacantMatiere::NumeroMatiere, AMatiere);
    }
    std::vector<uint32_t> NumerosMatieresDeRemplacant(uint32_t AProfesseur) {
        return NumerosParChamp(IndexRemplacantMatiere, &TypeRelationRemplacantMatiere::NumeroRemplacant,
                               AProfesseur);
    }
    uint32_t RelationPourRemplacantEtMatiere(uint32_t ARemplacant, uint32_t AMatiere);
};
