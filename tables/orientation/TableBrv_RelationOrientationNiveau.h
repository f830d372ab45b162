#pragma once
// The levels an orientation is open to, each once, with the nature of the decision (0 for none).

#include "tables/pattern/TablePattern.h"

#include <vector>

class TXiNature;
class TXiNiveau;
class TXiOrientation;

struct TypeRelationOrientationNiveau {
    uint32_t Ident;
    uint32_t NumeroNiveau;
    uint32_t NumeroOrientation;
    uint32_t NumeroNature;
};
TLX_RECORD(TypeRelationOrientationNiveau, Ident, NumeroNiveau, NumeroOrientation, NumeroNature)

class TXiRelationOrientationNiveau_Base : public TXiClientServeur<TypeRelationOrientationNiveau> {
    TLX_CLASS(TXiRelationOrientationNiveau_Base, TXiClientServeur<TypeRelationOrientationNiveau>)
public:
    TXiRelationOrientationNiveau_Base(TXiNature* ANatures, TXiNiveau* ANiveaux,
                                      TXiOrientation* AOrientations);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeRelationOrientationNiveau>* IndexNiveauOrientation; // unique
    TIndexComparaison<TypeRelationOrientationNiveau>* IndexOrientationNiveau;
    TIndexComparaison<TypeRelationOrientationNiveau>* IndexNature;

protected:
    TXiNature* FNatures;
    TXiNiveau* FNiveaux;
    TXiOrientation* FOrientations;
};

class TXiRelationOrientationNiveau : public TXiRelationOrientationNiveau_Base {
    TLX_CLASS(TXiRelationOrientationNiveau, TXiRelationOrientationNiveau_Base)
public:
    using TXiRelationOrientationNiveau_Base::TXiRelationOrientationNiveau_Base;

    TXiClientServeur_* CreerTableVide() const override {
        return new TXiRelationOrientationNiveau(FNatures, FNiveaux, FOrientations);
    }

    // By orientation.
    std::vector<uint32_t> NumerosOrientationsDeNiveau(uint32_t ANiveau) {
        return NumerosParChamp(IndexNiveauOrientation, &TypeRelationOrientationNiveau::NumeroNiveau, ANiveau);
    }
    // By level.
    std::vector<uint32_t> NumerosNiveauxDOrientation(uint32_t AOrientation) {
        return NumerosParChamp(IndexOrientationNiveau, &TypeRelationOrientationNiveau::NumeroOrientation,
                               AOrientation);
    }
    // By link number.
    std::vector<uint32_t> NumerosRelationsDeNature(uint32_t ANature) {
        return NumerosParChamp(IndexNature, &TypeRelationOrientationNiveau::NumeroNature, ANature);
    }
};
