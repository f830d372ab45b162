#pragma once
// The discipline given to one class or group position of a forecast structure: one article per
// structure, kind of position and position.

#include "tables/pattern/TablePattern.h"

#include <vector>

class TXiDiscipline;
class TXiStructurePRV;

// One byte.
enum TypeGenreStructure : uint8_t { GS_Classe, GS_Groupe };
TLX_ENUM(TypeGenreStructure, GS_Classe, GS_Groupe)

struct TypeRelationDisciplineStructurePRV {
    uint32_t Ident;
    uint32_t NumeroStructure;
    uint32_t IndiceStructure;  // the position within the structure
    uint32_t NumeroDiscipline; // 0 for none
    TypeGenreStructure GenreStructure;
};
TLX_RECORD(TypeRelationDisciplineStructurePRV, Ident, NumeroStructure, IndiceStructure, NumeroDiscipline,
           GenreStructure)

class TXiRelationDisciplineStructurePRV_Base : public TXiClientServeur<TypeRelationDisciplineStructurePRV> {
    TLX_CLASS(TXiRelationDisciplineStructurePRV_Base, TXiClientServeur<TypeRelationDisciplineStructurePRV>)
public:
    TXiRelationDisciplineStructurePRV_Base(TXiDiscipline* ADisciplines, TXiStructurePRV* AStructures);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeRelationDisciplineStructurePRV>* IndexStructureGenreIndice; // unique
    TIndexComparaison<TypeRelationDisciplineStructurePRV>* IndexDiscipline;

protected:
    TXiDiscipline* FDisciplines;
    TXiStructurePRV* FStructures;
};

class TXiRelationDisciplineStructurePRV : public TXiRelationDisciplineStructurePRV_Base {
    TLX_CLASS(TXiRelationDisciplineStructurePRV, TXiRelationDisciplineStructurePRV_Base)
public:
    using TXiRelationDisciplineStructurePRV_Base::TXiRelationDisciplineStructurePRV_Base;

    TXiClientServeur_* CreerTableVide() const override {
        return new TXiRelationDisciplineStructurePRV(FDisciplines, FStructures);
    }

    std::vector<uint32_t> LiensDeDiscipline(uint32_t ADiscipline) {
        return NumerosParChamp(IndexDiscipline, &TypeRelationDisciplineStructurePRV::NumeroDiscipline,
                               ADiscipline);
    }
    // By kind of position, then position.
    std::vector<uint32_t> LiensDeStructure(uint32_t AStructure) {
        return NumerosParChamp(IndexStructureGenreIndice,
                               &TypeRelationDisciplineStructurePRV::NumeroStructure, AStructure);
    }
    // The structure's positions without discipline or with that one.
    std::vector<uint32_t> LiensDeStructurePourDiscipline(uint32_t AStructure, uint32_t ADiscipline);
    // The same for each forecast structure of the subject, in the structures' order.
    std::vector<uint32_t> LiensDeMatierePourDiscipline(uint32_t AMatiere, uint32_t ADiscipline);
    std::vector<uint32_t> LiensDeStructureDeGenre(uint32_t AStructure, TypeGenreStructure AGenre);
};
