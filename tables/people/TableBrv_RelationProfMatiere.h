#pragma once
// The subjects a teacher teaches, his main subjects first. Neither the reserved teacher nor the
// empty subject may be named.

#include "tables/pattern/TablePattern.h"

#include <vector>

class TXiMatiere;
class TXiProfesseur;

struct TypeRelationProfMatiere {
    uint32_t Ident;
    uint32_t NumeroProf;
    uint32_t NumeroMatiere;
    bool MatierePrincipale;
    bool CreationManuelle; // made by hand, not derived
};
TLX_RECORD(TypeRelationProfMatiere, Ident, NumeroProf, NumeroMatiere, MatierePrincipale, CreationManuelle)

class TXiRelationProfMatiere_Base : public TXiClientServeur<TypeRelationProfMatiere> {
    TLX_CLASS(TXiRelationProfMatiere_Base, TXiClientServeur<TypeRelationProfMatiere>)
public:
    TXiRelationProfMatiere_Base(TXiMatiere* AMatieres, TXiProfesseur* AProfesseurs);

    void DeclarerReferencements() override;
    void DeclarerValeursInterdites() override;

    TIndexComparaison<TypeRelationProfMatiere>* IndexProfPrincipaleMatiere;
    TIndexComparaison<TypeRelationProfMatiere>* IndexMatiereProf; // unique

protected:
    TXiMatiere* FMatieres;
    TXiProfesseur* FProfesseurs;
};

class TXiRelationProfMatiere : public TXiRelationProfMatiere_Base {
    TLX_CLASS(TXiRelationProfMatiere, TXiRelationProfMatiere_Base)
public:
    using TXiRelationProfMatiere_Base::TXiRelationProfMatiere_Base;

    TXiClientServeur_* CreerTableVide() const override { return new TXiRelationProfMatiere(FMatieres, FProfesseurs); }

    // The links of a subject, by teacher.
    std::vector<uint32_t> NumerosProfesseursDeMatiere(uint32_t AMatiere) {
        return NumerosParChamp(IndexMatiereProf, &TypeRelationProfMatiere::NumeroMatiere, AMatiere);
    }
    // The links of a teacher, main subjects first, then by subject.
    std::vector<uint32_t> NumerosMatieresDeProfesseur(uint32_t AProfesseur) {
        return NumerosParChamp(IndexProfPrincipaleMatiere, &TypeRelationProfMatiere::NumeroProf, AProfesseur);
    }
    uint32_t RelationPourMatiereEtProf(uint32_t AProfesseur, uint32_t AMatiere);
};
