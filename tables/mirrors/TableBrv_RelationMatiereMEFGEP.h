#pragma once
// Which subjects of the administration's data are taught in which MEF, with their durations
// and election mode: one article per subject, MEF and mode.

#include "data/valuetypes/EnumerationsCours.h"
#include "foundation/collections/EnsembleDe.h"
#include "tables/pattern/TablePattern.h"

#include <vector>

class TXiMatiereGEP;
class TXiMEFGEP;

struct TypeRelationMatiereMEFGEP {
    uint32_t Ident;
    uint32_t NumeroMatiereGEP;
    uint32_t NumeroMEFGEP;
    // In the unit the administration's import writes.
    uint32_t DureeService;
    uint32_t DureeMinimum;
    uint32_t DureeMaximum;
    uint32_t DureeDedoublee;
    TypeModaliteDElection ModaliteDElection;
};
TLX_RECORD(TypeRelationMatiereMEFGEP, Ident, NumeroMatiereGEP, NumeroMEFGEP, DureeService, DureeMinimum,
           DureeMaximum, DureeDedoublee, ModaliteDElection)

class TXiRelationMatiereMEFGEP_Base : public TXiClientServeur<TypeRelationMatiereMEFGEP> {
    TLX_CLASS(TXiRelationMatiereMEFGEP_Base, TXiClientServeur<TypeRelationMatiereMEFGEP>)
public:
    TXiRelationMatiereMEFGEP_Base(TXiMatiereGEP* AMatieres, TXiMEFGEP* AMEF);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeRelationMatiereMEFGEP>* IndexMatiereMEFModalite; // unique
    TIndexComparaison<TypeRelationMatiereMEFGEP>* IndexMEF;

protected:
    TXiMatiereGEP* FMatieres;
    TXiMEFGEP* FMEF;
};

class TXiRelationMatiereMEFGEP : public TXiRelationMatiereMEFGEP_Base {
    TLX_CLASS(TXiRelationMatiereMEFGEP, TXiRelationMatiereMEFGEP_Base)
public:
    using TXiRelationMatiereMEFGEP_Base::TXiRelationMatiereMEFGEP_Base;

    TXiClientServeur_* CreerTableVide() const override { return new TXiRelationMatiereMEFGEP(FMatieres, FMEF); }

    // By MEF, then mode.
    std::vector<uint32_t> NumerosMEFDeMatiereGEP(uint32_t AMatiere) {
        return NumerosParChamp(IndexMatiereMEFModalite, &TypeRelationMatiereMEFGEP::NumeroMatiereGEP, AMatiere);
    }
    std::vector<uint32_t> NumerosMatieresDeMEFGEP(uint32_t AMEF) {
        return NumerosParChamp(IndexMEF, &TypeRelationMatiereMEFGEP::NumeroMEFGEP, AMEF);
    }
    // 0 when none.
    uint32_t RelationPourMatiereMEFEtModalite(uint32_t AMatiere, uint32_t AMEF, TypeModaliteDElection AModalite);
    // The subject's MEF, each once whatever its modes.
    TypeEnsembleCardinal MEFDeMatiereGEP(uint32_t AMatiere);
};
