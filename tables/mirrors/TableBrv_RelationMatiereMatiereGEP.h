#pragma once
// Which imported subjects correspond to a subject of the base, with the imported subject's
// code and registration number as they were read.

#include "tables/pattern/TablePattern.h"

#include <vector>

class TXiMatiere;
class TXiMatiereGEP;

struct TypeRelationMatiereMatiereGEP {
    uint32_t Ident;
    uint32_t NumeroMatiere;
    uint32_t NumeroMatiereGEP; // 0 for none
    String CodeMatiereGEP;
    String MatriculeMatiereGEP;
};
TLX_RECORD(TypeRelationMatiereMatiereGEP, Ident, NumeroMatiere, NumeroMatiereGEP, CodeMatiereGEP,
           MatriculeMatiereGEP)

class TXiRelationMatiereMatiereGEP_Base : public TXiClientServeur<TypeRelationMatiereMatiereGEP> {
    TLX_CLASS(TXiRelationMatiereMatiereGEP_Base, TXiClientServeur<TypeRelationMatiereMatiereGEP>)
public:
    TXiRelationMatiereMatiereGEP_Base(TXiMatiere* AMatieres, TXiMatiereGEP* AMatieresGEP);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeRelationMatiereMatiereGEP>* IndexMatiereMatiereGEP; // unique
    TIndexComparaison<TypeRelationMatiereMatiereGEP>* IndexMatiereGEPMatiere; // unique

protected:
    TXiMatiere* FMatieres;
    TXiMatiereGEP* FMatieresGEP;
};

class TXiRelationMatiereMatiereGEP : public TXiRelationMatiereMatiereGEP_Base {
    TLX_CLASS(TXiRelationMatiereMatiereGEP, TXiRelationMatiereMatiereGEP_Base)
public:
    using TXiRelationMatiereMatiereGEP_Base::TXiRelationMatiereMatiereGEP_Base;

    TXiClientServeur_* CreerTableVide() const override {
        return new TXiRelationMatiereMatiereGEP(FMatieres, FMatieresGEP);
    }

    std::vector<uint32_t> LiensDeMatiereBase(uint32_t AMatiere) {
        return NumerosParChamp(IndexMatiereMatiereGEP, &TypeRelationMatiereMatiereGEP::NumeroMatiere,
                               AMatiere);
    }
    std::vector<uint32_t> LiensDeMatiereImportee(uint32_t AMatiereGEP) {
        return NumerosParChamp(IndexMatiereGEPMatiere, &TypeRelationMatiereMatiereGEP::NumeroMatiereGEP,
                               AMatiereGEP);
    }
    // 0 when none.
    uint32_t LienMatiereMatiereGEP(uint32_t AMatiere, uint32_t AMatiereGEP);
    // By imported-subject number (0 included).
    std::vector<uint32_t> MatieresGEPDeMatiere(uint32_t AMatiere);
    // The subject's imported subject of that establishment of the base; 0 when none.
    uint32_t MatiereGEPDEtablissement(uint32_t AMatiere, uint32_t AEtablissement);
    uint32_t LienMatiereDEtablissement(uint32_t AMatiere, uint32_t AEtablissement);
    // The base subject that best corresponds: the last linked one whose code equals the
    // imported subject's (both trimmed, case counts), else the first linked one; 0 without link.
    uint32_t MatiereDeMatiereGEP(uint32_t AMatiereGEP);
};
