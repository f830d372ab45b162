#pragma once
// The imported subjects an imported pupil follows, in rank order, with their election mode.

#include "data/valuetypes/EnumerationsCours.h"
#include "tables/pattern/TablePattern.h"

#include <vector>

class TXiEleveGEP;
class TXiMatiereGEP;

struct TypeRelationMatiereEleveGEP {
    uint32_t Ident;
    uint32_t Rang; // among the pupil's subjects
    uint32_t NumeroEleveGEP;
    uint32_t NumeroMatiereGEP;
    TypeModaliteDElection ModaliteDElection;
};
TLX_RECORD(TypeRelationMatiereEleveGEP, Ident, Rang, NumeroEleveGEP, NumeroMatiereGEP, ModaliteDElection)

class TXiRelationMatiereEleveGEP_Base : public TXiClientServeur<TypeRelationMatiereEleveGEP> {
    TLX_CLASS(TXiRelationMatiereEleveGEP_Base, TXiClientServeur<TypeRelationMatiereEleveGEP>)
public:
    TXiRelationMatiereEleveGEP_Base(TXiEleveGEP* AEleves, TXiMatiereGEP* AMatieres);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeRelationMatiereEleveGEP>* IndexEleveRangMatiere; // unique
    TIndexComparaison<TypeRelationMatiereEleveGEP>* IndexMatiere;

protected:
    TXiEleveGEP* FEleves;
    TXiMatiereGEP* FMatieres;
};

class TXiRelationMatiereEleveGEP : public TXiRelationMatiereEleveGEP_Base {
    TLX_CLASS(TXiRelationMatiereEleveGEP, TXiRelationMatiereEleveGEP_Base)
public:
    using TXiRelationMatiereEleveGEP_Base::TXiRelationMatiereEleveGEP_Base;

    TXiClientServeur_* CreerTableVide() const override {
        return new TXiRelationMatiereEleveGEP(FEleves, FMatieres);
    }

    // By rank.
    std::vector<uint32_t> LiensDEleveGEPMatieres(uint32_t AEleve) {
        return NumerosParChamp(IndexEleveRangMatiere, &TypeRelationMatiereEleveGEP::NumeroEleveGEP, AEleve);
    }
    std::vector<uint32_t> LiensDeMatiereGEPEleves(uint32_t AMatiere) {
        return NumerosParChamp(IndexMatiere, &TypeRelationMatiereEleveGEP::NumeroMatiereGEP, AMatiere);
    }
    // The pupil's imported subjects by rank.
    std::vector<uint32_t> MatieresDEleveGEP(uint32_t AEleve);
};
