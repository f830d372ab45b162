#pragma once
// The structures of next year's forecast classes, each realised by forecast services
// (TableBrv_RelationStructureServiceClassePrev.h). A new one has no headcount (-1).

#include "tables/pattern/TablePattern.h"
#include "tables/timetable/Type_GenreDureePrev.h"

#include <vector>

class TXiDiscipline;

struct TypeStructureClassePrev {
    uint32_t Ident;
    uint32_t NumeroDiscipline; // 0 for none
    int32_t Effectif;          // -1 when not set
    TypeGenreDureePrev GenreDuree;
    uint32_t NombreStructures; // 2 for a split structure
};
TLX_RECORD(TypeStructureClassePrev, Ident, NumeroDiscipline, Effectif, GenreDuree, NombreStructures)

class TXiStructureClassePrev_Base : public TXiClientServeur<TypeStructureClassePrev> {
    TLX_CLASS(TXiStructureClassePrev_Base, TXiClientServeur<TypeStructureClassePrev>)
public:
    explicit TXiStructureClassePrev_Base(TXiDiscipline* ADisciplines);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeStructureClassePrev>* IndexDiscipline;

protected:
    TXiDiscipline* FDisciplines;
};

class TXiStructureClassePrev : public TXiStructureClassePrev_Base {
    TLX_CLASS(TXiStructureClassePrev, TXiStructureClassePrev_Base)
public:
    using TXiStructureClassePrev_Base::TXiStructureClassePrev_Base;

    TXiClientServeur_* CreerTableVide() const override { return new TXiStructureClassePrev(FDisciplines); }
    // No discipline, headcount -1, NombreStructures the 32-bit pattern of -101.
    void RemplirArticleDefaut(TypeStructureClassePrev& ARecord) override;

    std::vector<uint32_t> NumerosStructuresClassePrevDeLaDiscipline(uint32_t ADiscipline) {
        return NumerosParChamp(IndexDiscipline, &TypeStructureClassePrev::NumeroDiscipline, ADiscipline);
    }
};
