#pragma once
// The teachers who follow an internship, each once, ranked, with their appraisal.

#include "tables/pattern/TablePattern.h"

#include <vector>

class TXiProfesseur;
class TXiStage;

struct TypeRelationStageProfesseur {
    uint32_t Ident;
    uint32_t NumeroStage;
    uint32_t NumeroProfesseur;
    int32_t OrdreHierarchique; // rank among the internship's teachers
    String Appreciation;
};
TLX_RECORD(TypeRelationStageProfesseur, Ident, NumeroStage, NumeroProfesseur, OrdreHierarchique, Appreciation)

class TXiRelationStageProfesseur_Base : public TXiClientServeur<TypeRelationStageProfesseur> {
    TLX_CLASS(TXiRelationStageProfesseur_Base, TXiClientServeur<TypeRelationStageProfesseur>)
public:
    TXiRelationStageProfesseur_Base(TXiProfesseur* AProfesseurs, TXiStage* AStages);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeRelationStageProfesseur>* IndexStageProfesseur; // unique
    TIndexComparaison<TypeRelationStageProfesseur>* IndexStageOrdre;
    TIndexComparaison<TypeRelationStageProfesseur>* IndexProfesseurStage;

protected:
    TXiProfesseur* FProfesseurs;
    TXiStage* FStages;
};

class TXiRelationStageProfesseur : public TXiRelationStageProfesseur_Base {
    TLX_CLASS(TXiRelationStageProfesseur, TXiRelationStageProfesseur_Base)
public:
    using TXiRelationStageProfesseur_Base::TXiRelationStageProfesseur_Base;

    TXiClientServeur_* CreerTableVide() const override {
        return new TXiRelationStageProfesseur(FProfesseurs, FStages);
    }

    // By rank.
    std::vector<uint32_t> RelationsDuStage(uint32_t AStage) {
        return NumerosParChamp(IndexStageOrdre, &TypeRelationStageProfesseur::NumeroStage, AStage);
    }
    // By internship.
    std::vector<uint32_t> RelationsDuProfesseur(uint32_t AProfesseur) {
        return NumerosParChamp(IndexProfesseurStage, &TypeRelationStageProfesseur::NumeroProfesseur,
                               AProfesseur);
    }
};
