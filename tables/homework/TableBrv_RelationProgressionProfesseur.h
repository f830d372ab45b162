#pragma once
// The teachers who own a progression, each once; the first reserved teacher may not be named.

#include "tables/pattern/TablePattern.h"

#include <vector>

class TXiProfesseur;
class TXiProgression;

struct TypeRelationProgressionProfesseur {
    uint32_t Ident;
    uint32_t NumeroProgression;
    uint32_t NumeroProfesseur;
};
TLX_RECORD(TypeRelationProgressionProfesseur, Ident, NumeroProgression, NumeroProfesseur)

class TXiRelationProgressionProfesseur_Base : public TXiClientServeur<TypeRelationProgressionProfesseur> {
    TLX_CLASS(TXiRelationProgressionProfesseur_Base, TXiClientServeur<TypeRelationProgressionProfesseur>)
public:
    TXiRelationProgressionProfesseur_Base(TXiProfesseur* AProfesseurs, TXiProgression* AProgressions);

    void DeclarerReferencements() override;
    void DeclarerValeursInterdites() override;

    TIndexComparaison<TypeRelationProgressionProfesseur>* IndexProgressionProfesseur; // unique
    TIndexComparaison<TypeRelationProgressionProfesseur>* IndexProfesseur;

protected:
    TXiProfesseur* FProfesseurs;
    TXiProgression* FProgressions;
};

class TXiRelationProgressionProfesseur : public TXiRelationProgressionProfesseur_Base {
    TLX_CLASS(TXiRelationProgressionProfesseur, TXiRelationProgressionProfesseur_Base)
public:
    using TXiRelationProgressionProfesseur_Base::TXiRelationProgressionProfesseur_Base;

    TXiClientServeur_* CreerTableVide() const override {
        return new TXiRelationProgressionProfesseur(FProfesseurs, FProgressions);
    }

    std::vector<uint32_t> RelationsDuProfesseur(uint32_t AProfesseur) {
        return NumerosParChamp(IndexProfesseur, &TypeRelationProgressionProfesseur::NumeroProfesseur,
                               AProfesseur);
    }
    // By teacher.
    std::vector<uint32_t> RelationsDeLaProgression(uint32_t AProgression) {
        return NumerosParChamp(IndexProgressionProfesseur,
                               &TypeRelationProgressionProfesseur::NumeroProgression, AProgression);
    }
    // 0 for a missing link.
    uint32_t ProgressionDeRelation(uint32_t ARelation) const {
        return GetArticle(ARelation, 2)->Contenu().NumeroProgression;
    }
    std::vector<uint32_t> ProfesseursDeLaProgression(uint32_t AProgression);
    std::vector<uint32_t> ProgressionsDuProfesseur(uint32_t AProfesseur);
    // False when either number is 0.
    bool EstProgressionDuProfesseur(uint32_t AProgression, uint32_t AProfesseur);
    // The teacher's progressions by title, level, then subject.
    std::vector<uint32_t> ProgressionsDuProfesseurParTitre(uint32_t AProfesseur);
    // Those of them of that level and subject, in the same order.
    std::vector<uint32_t> ProgressionsDuProfesseurPourNiveauEtMatiere(uint32_t AProfesseur, uint32_t ANiveau,
                                                                      uint32_t AMatiere);
};
