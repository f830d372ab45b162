#pragma once
// The subjects (options) a pupil follows, per kind of year, in rank order: a subject once per
// pupil and kind of year, a rank once per pupil and kind of year. Never the empty subject.

#include "data/valuetypes/EnumerationsCours.h"
#include "tables/pattern/TablePattern.h"

#include <vector>

class TXiEleve;
class TXiMatiere;

struct TypeRelationMatiereEleve {
    uint32_t Ident;
    uint32_t NumeroMatiere;
    uint32_t NumeroEleve;
    uint32_t Ordre;
    TypeGenreAnnee GenreAnnee;
    TypeModaliteDElection ModaliteDElection;
};
TLX_RECORD(TypeRelationMatiereEleve, Ident, NumeroMatiere, NumeroEleve, Ordre, GenreAnnee, ModaliteDElection)

class TXiRelationMatiereEleve_Base : public TXiClientServeur<TypeRelationMatiereEleve> {
    TLX_CLASS(TXiRelationMatiereEleve_Base, TXiClientServeur<TypeRelationMatiereEleve>)
public:
    TXiRelationMatiereEleve_Base(TXiEleve* AEleves, TXiMatiere* AMatieres);

    void DeclarerReferencements() override;
    // The empty subject is no option.
    void DeclarerValeursInterdites() override;

    TIndexComparaison<TypeRelationMatiereEleve>* IndexAnneeEleveMatiere; // unique
    TIndexComparaison<TypeRelationMatiereEleve>* IndexAnneeEleveOrdre;   // unique
    TIndexComparaison<TypeRelationMatiereEleve>* IndexAnneeMatiereEleve;
    TIndexComparaison<TypeRelationMatiereEleve>* IndexMatiere;
    TIndexComparaison<TypeRelationMatiereEleve>* IndexEleve;

    uint32_t ChercherRelation(TypeGenreAnnee AAnnee, uint32_t AEleve, uint32_t AMatiere);
    uint32_t ChercherParOrdre(TypeGenreAnnee AAnnee, uint32_t AEleve, uint32_t AOrdre);
    std::vector<uint32_t> NumerosRelationsDeLEleve(uint32_t AEleve) {
        return NumerosParChamp(IndexEleve, &TypeRelationMatiereEleve::NumeroEleve, AEleve);
    }
    std::vector<uint32_t> NumerosRelationsDeLaMatiere(uint32_t AMatiere) {
        return NumerosParChamp(IndexMatiere, &TypeRelationMatiereEleve::NumeroMatiere, AMatiere);
    }
    // The pupil's rows of that kind of year from the rank AOrdreMin, in rank order; then their
    // subjects.
    std::vector<uint32_t> RelationsMatieresDeLEleve(uint32_t AEleve, TypeGenreAnnee AAnnee, uint32_t AOrdreMin);
    std::vector<uint32_t> NumerosMatieresDeLEleve(uint32_t AEleve, TypeGenreAnnee AAnnee, uint32_t AOrdreMin);

protected:
    TXiEleve* FEleves;
    TXiMatiere* FMatieres;
};

class TXiRelationMatiereEleve : public TXiRelationMatiereEleve_Base {
    TLX_CLASS(TXiRelationMatiereEleve, TXiRelationMatiereEleve_Base)
public:
    using TXiRelationMatiereEleve_Base::TXiRelationMatiereEleve_Base;

    TXiClientServeur_* CreerTableVide() const override { return new TXiRelationMatiereEleve(FEleves, FMatieres); }
};
