#pragma once
// The subject-MEF relations a forecast structure comes from, once per pair.

#include "tables/pattern/TablePattern.h"
#include "tables/timetable/Type_GenreDureePrev.h"

#include <vector>

class TXiRelationMatiereMEF;
class TXiStructurePRV;

struct TypeRelationStructureMatiereMEF {
    uint32_t Ident;
    uint32_t NumeroStructure;
    uint32_t NumeroRelationMatiereMEF;
};
TLX_RECORD(TypeRelationStructureMatiereMEF, Ident, NumeroStructure, NumeroRelationMatiereMEF)

class TXiRelationStructureMatiereMEF_Base : public TXiClientServeur<TypeRelationStructureMatiereMEF> {
    TLX_CLASS(TXiRelationStructureMatiereMEF_Base, TXiClientServeur<TypeRelationStructureMatiereMEF>)
public:
    TXiRelationStructureMatiereMEF_Base(TXiRelationMatiereMEF* ARelations, TXiStructurePRV* AStructures);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeRelationStructureMatiereMEF>* IndexStructureRelation; // unique
    TIndexComparaison<TypeRelationStructureMatiereMEF>* IndexRelationStructure;

protected:
    TXiRelationMatiereMEF* FRelations;
    TXiStructurePRV* FStructures;
};

class TXiRelationStructureMatiereMEF : public TXiRelationStructureMatiereMEF_Base {
    TLX_CLASS(TXiRelationStructureMatiereMEF, TXiRelationStructureMatiereMEF_Base)
public:
    using TXiRelationStructureMatiereMEF_Base::TXiRelationStructureMatiereMEF_Base;

    TXiClientServeur_* CreerTableVide() const override {
        return new TXiRelationStructureMatiereMEF(FRelations, FStructures);
    }

    // The row of the pair; 0 when none.
    uint32_t ChercherRelationStructureMatiereMEF(uint32_t AStructure, uint32_t ARelation);
    std::vector<uint32_t> NumerosRelationsDeLaStructure(uint32_t AStructure) {
        return NumerosParChamp(IndexStructureRelation, &TypeRelationStructureMatiereMEF::NumeroStructure, AStructure);
    }
    std::vector<uint32_t> NumerosRelationsDeLaRelationMatiereMEF(uint32_t ARelation) {
        return NumerosParChamp(IndexRelationStructure, &TypeRelationStructureMatiereMEF::NumeroRelationMatiereMEF,
                               ARelation);
    }
    std::vector<uint32_t> RelationsMatiereMEFDeLaStructure(uint32_t AStructure);
    // Repetitions kept; a missing relation raises EExceptionArticleInexistant.
    std::vector<uint32_t> MEFsDeLaStructure(uint32_t AStructure);
    std::vector<uint32_t> DisciplinesDeLaStructure(uint32_t AStructure);
    bool StructureAUnSeulMEF(uint32_t AStructure) { return MEFsDeLaStructure(AStructure).size() == 1; }
    // The first linked structure of that kind for which the relation has the establishment's
    // duration of that kind; False (and 0, 0) when none.
    bool StructureDeLaRelationPourGenreDuree(uint32_t ARelation, TypeGenreDureePrev AGenre, uint32_t& AStructure,
                                             uint32_t& ALigne);
};
