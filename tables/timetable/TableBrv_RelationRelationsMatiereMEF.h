#pragma once
// The pairs of mother and daughter subject-MEF relations: a relation is the daughter of at most
// one mother.

#include "foundation/collections/EnsembleDe.h"
#include "tables/pattern/TablePattern.h"

#include <vector>

class TXiRelationMatiereMEF;

struct TypeRelationRelationsMatiereMEF {
    uint32_t Ident;
    uint32_t NumeroRelationMere;
    uint32_t NumeroRelationFille; // unique
};
TLX_RECORD(TypeRelationRelationsMatiereMEF, Ident, NumeroRelationMere, NumeroRelationFille)

class TXiRelationRelationsMatiereMEF_Base : public TXiClientServeur<TypeRelationRelationsMatiereMEF> {
    TLX_CLASS(TXiRelationRelationsMatiereMEF_Base, TXiClientServeur<TypeRelationRelationsMatiereMEF>)
public:
    explicit TXiRelationRelationsMatiereMEF_Base(TXiRelationMatiereMEF* ARelations);

    void DeclarerReferencements() override;
    TXiRelationMatiereMEF* Relations() const { return FRelations; }

    TIndexComparaison<TypeRelationRelationsMatiereMEF>* IndexMereFille;
    TIndexComparaison<TypeRelationRelationsMatiereMEF>* IndexFille; // unique

protected:
    TXiRelationMatiereMEF* FRelations;
};

class TXiRelationRelationsMatiereMEF : public TXiRelationRelationsMatiereMEF_Base {
    TLX_CLASS(TXiRelationRelationsMatiereMEF, TXiRelationRelationsMatiereMEF_Base)
public:
    using TXiRelationRelationsMatiereMEF_Base::TXiRelationRelationsMatiereMEF_Base;

    TXiClientServeur_* CreerTableVide() const override {
        return new TXiRelationRelationsMatiereMEF(FRelations);
    }

    // The pair whose daughter the relation is; 0 when none.
    uint32_t NumeroRelationDeLaFille(uint32_t ARelation);
    std::vector<uint32_t> NumerosRelationsDeLaMere(uint32_t ARelation) {
        return NumerosParChamp(IndexMereFille, &TypeRelationRelationsMatiereMEF::NumeroRelationMere,
                               ARelation);
    }
    uint32_t NombreRelationsFilles(uint32_t ARelation) {
        TypeRelationRelationsMatiereMEF cle{0, ARelation, 0};
        return uint32_t(IndexMereFille->NombreCorrespondants(cle, 1));
    }
    // The relation exists, is its own mother and has no daughter.
    bool EstMereSansFille(uint32_t ARelation);
    // The relation exists, is not deactivated and has no daughter.
    bool EstRelationFeuilleActive(uint32_t ARelation);
    // The relations of the MEF; without AAvecMeres only those without daughters, without
    // AAvecDesactivees only the active ones.
    void EnsembleRelationsMatiereMEFDuMEF(uint32_t AMEF, bool AAvecMeres, bool AAvecDesactivees,
                                          TypeEnsembleCardinal& AEnsemble);
};
