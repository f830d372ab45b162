#pragma once
// Which pillars at which stages a class is evaluated on: one link per class, pillar and stage.

#include "tables/pattern/TablePattern.h"

#include <vector>

class TXiPalier;
class TXiPilierDeCompetence;

struct TypeRelationClassePilierDeCompetence {
    uint32_t Ident;
    uint32_t NumeroClasse;
    uint32_t NumeroPilierDeCompetence;
    uint32_t NumeroPalier;
};
TLX_RECORD(TypeRelationClassePilierDeCompetence, Ident, NumeroClasse, NumeroPilierDeCompetence, NumeroPalier)

class TXiRelationClassePilierDeCompetence_Base
    : public TXiClientServeur<TypeRelationClassePilierDeCompetence> {
    TLX_CLASS(TXiRelationClassePilierDeCompetence_Base,
              TXiClientServeur<TypeRelationClassePilierDeCompetence>)
public:
    TXiRelationClassePilierDeCompetence_Base(TXiClientServeur_* AClasses, TXiPalier* APaliers,
                                             TXiPilierDeCompetence* APiliers);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeRelationClassePilierDeCompetence>* IndexClassePilierPalier; // unique
    TIndexComparaison<TypeRelationClassePilierDeCompetence>* IndexPilierPalierClasse;
    TIndexComparaison<TypeRelationClassePilierDeCompetence>* IndexPalier;

protected:
    TXiClientServeur_* FClasses;
    TXiPalier* FPaliers;
    TXiPilierDeCompetence* FPiliers;
};

class TXiRelationClassePilierDeCompetence : public TXiRelationClassePilierDeCompetence_Base {
    TLX_CLASS(TXiRelationClassePilierDeCompetence, TXiRelationClassePilierDeCompetence_Base)
public:
    using TXiRelationClassePilierDeCompetence_Base::TXiRelationClassePilierDeCompetence_Base;

    TXiClientServeur_* CreerTableVide() const override {
        return new TXiRelationClassePilierDeCompetence(FClasses, FPaliers, FPiliers);
    }

    uint32_t ChercherRelation(uint32_t AClasse, uint32_t APilier, uint32_t APalier);
    // By pillar, then stage.
    std::vector<uint32_t> NumerosRelationsDeLaClasse(uint32_t AClasse);
    // By stage.
    std::vector<uint32_t> NumerosRelationsDeClasseEtPilier(uint32_t AClasse, uint32_t APilier);
    // By stage, then class.
    std::vector<uint32_t> NumerosRelationsDuPilier(uint32_t APilier);
    // By class.
    std::vector<uint32_t> NumerosRelationsDePilierEtPalier(uint32_t APilier, uint32_t APalier);
    std::vector<uint32_t> NumerosRelationsDuPalier(uint32_t APalier);
    // The class's links with the modern-language pillar.
    std::vector<uint32_t> NumerosRelationsLVEA2DeLaClasse(uint32_t AClasse);
    // The distinct classes of the pillar's links, in the order they first appear.
    std::vector<uint32_t> NumerosClassesDuPilier(uint32_t APilier);
};
