#pragma once
// The forecast services that realise a forecast class's structure, once per pair.

#include "tables/pattern/TablePattern.h"
#include "tables/timetable/Type_GenreDureePrev.h"

#include <vector>

class TXiServicePrevisionnel;
class TXiStructureClassePrev;

struct TypeRelationStructureServiceClassePrev {
    uint32_t Ident;
    uint32_t NumeroStructure;
    uint32_t NumeroService;
};
TLX_RECORD(TypeRelationStructureServiceClassePrev, Ident, NumeroStructure, NumeroService)

class TXiRelationStructureServiceClassePrev_Base : public TXiClientServeur<TypeRelationStructureServiceClassePrev> {
    TLX_CLASS(TXiRelationStructureServiceClassePrev_Base, TXiClientServeur<TypeRelationStructureServiceClassePrev>)
public:
    TXiRelationStructureServiceClassePrev_Base(TXiServicePrevisionnel* AServices,
                                               TXiStructureClassePrev* AStructures);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeRelationStructureServiceClassePrev>* IndexStructureService; // unique
    TIndexComparaison<TypeRelationStructureServiceClassePrev>* IndexServiceStructure;

protected:
    TXiServicePrevisionnel* FServices;
    TXiStructureClassePrev* FStructures;
};

class TXiRelationStructureServiceClassePrev : public TXiRelationStructureServiceClassePrev_Base {
    TLX_CLASS(TXiRelationStructureServiceClassePrev, TXiRelationStructureServiceClassePrev_Base)
public:
    using TXiRelationStructureServiceClassePrev_Base::TXiRelationStructureServiceClassePrev_Base;

    TXiClientServeur_* CreerTableVide() const override {
        return new TXiRelationStructureServiceClassePrev(FServices, FStructures);
    }

    // The row of the pair; 0 when none.
    uint32_t ChercherRelationStructureService(uint32_t AStructure, uint32_t AService);
    std::vector<uint32_t> NumerosRelationsDeLaStructureClassePrev(uint32_t AStructure) {
        return NumerosParChamp(IndexStructureService, &TypeRelationStructureServiceClassePrev::NumeroStructure,
                               AStructure);
    }
    std::vector<uint32_t> NumerosServicesDeLaStructure(uint32_t AStructure);
    std::vector<uint32_t> StructuresDuService(uint32_t AService);
    // Those of StructuresDuService that exist and are of that discipline.
    std::vector<uint32_t> StructuresDuServiceDeDiscipline(uint32_t AService, uint32_t ADiscipline);
    // The last of StructuresDuService that exists and is of that kind; 0 when none.
    uint32_t StructureDuServicePourGenreDuree(uint32_t AService, TypeGenreDureePrev AGenre);
};
