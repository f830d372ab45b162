#pragma once
// The establishments that offer an orientation, each once.

#include "tables/pattern/TablePattern.h"

#include <vector>

class TXiEtablissement;
class TXiOrientation;

struct TypeRelationOrientationEtablissement {
    uint32_t Ident;
    uint32_t NumeroOrientation;
    uint32_t NumeroEtablissement;
};
TLX_RECORD(TypeRelationOrientationEtablissement, Ident, NumeroOrientation, NumeroEtablissement)

class TXiRelationOrientationEtablissement_Base
    : public TXiClientServeur<TypeRelationOrientationEtablissement> {
    TLX_CLASS(TXiRelationOrientationEtablissement_Base,
              TXiClientServeur<TypeRelationOrientationEtablissement>)
public:
    TXiRelationOrientationEtablissement_Base(TXiEtablissement* AEtablissements,
                                             TXiOrientation* AOrientations);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeRelationOrientationEtablissement>* IndexOrientationEtablissement; // unique
    TIndexComparaison<TypeRelationOrientationEtablissement>* IndexEtablissementOrientation;

protected:
    TXiEtablissement* FEtablissements;
    TXiOrientation* FOrientations;
};

class TXiRelationOrientationEtablissement : public TXiRelationOrientationEtablissement_Base {
    TLX_CLASS(TXiRelationOrientationEtablissement, TXiRelationOrientationEtablissement_Base)
public:
    using TXiRelationOrientationEtablissement_Base::TXiRelationOrientationEtablissement_Base;

    TXiClientServeur_* CreerTableVide() const override {
        return new TXiRelationOrientationEtablissement(FEtablissements, FOrientations);
    }

    // By establishment.
    std::vector<uint32_t> NumerosEtablissementsDOrientation(uint32_t AOrientation) {
        return NumerosParChamp(IndexOrientationEtablissement,
                               &TypeRelationOrientationEtablissement::NumeroOrientation, AOrientation);
    }
    // By orientation.
    std::vector<uint32_t> NumerosOrientationsDEtablissement(uint32_t AEtablissement) {
        return NumerosParChamp(IndexEtablissementOrientation,
                               &TypeRelationOrientationEtablissement::NumeroEtablissement, AEtablissement);
    }
};
