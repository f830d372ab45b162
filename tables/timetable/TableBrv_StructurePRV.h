#pragma once
// The forecast structures of a level: one per combination of subject, sub-subject,
// discipline, weighting, election modality, kind of duration and MEF duration. Neither subject
// may be the empty subject.

#include "data/valuetypes/Duree.h"
#include "data/valuetypes/EnumerationsCours.h"
#include "tables/pattern/TablePattern.h"
#include "tables/timetable/Type_GenreDureePrev.h"

#include <vector>

class TXiDiscipline;
class TXiMatiere;
class TXiNiveau;
class TXiPonderation;

struct TypeStructurePRV {
    uint32_t Ident;
    uint32_t NumeroNiveau;      // 0 for none
    uint32_t NumeroMatiere;     // the mother relation's subject, or the relation's own
    uint32_t NumeroSousMatiere; // the relation's own subject
    uint32_t NumeroDiscipline;  // 0 for none
    uint32_t NumeroPonderation;
    TypeDuree DureeMEF; // weekly
    uint32_t EffectifReel;
    uint32_t NombreClasses;
    uint32_t NombreGroupes;
    TypeGenreDureePrev GenreDuree;
    TypeModaliteDElection Modalite;
};
TLX_RECORD(TypeStructurePRV, Ident, NumeroNiveau, NumeroMatiere, NumeroSousMatiere, NumeroDiscipline,
           NumeroPonderation, DureeMEF, EffectifReel, NombreClasses, NombreGroupes, GenreDuree, Modalite)

class TXiStructurePRV_Base : public TXiClientServeur<TypeStructurePRV> {
    TLX_CLASS(TXiStructurePRV_Base, TXiClientServeur<TypeStructurePRV>)
public:
    TXiStructurePRV_Base(TXiDiscipline* ADisciplines, TXiMatiere* AMatieres, TXiNiveau* ANiveaux,
                         TXiPonderation* APonderations);

    void DeclarerReferencements() override;
    // Neither subject the empty subject.
    void DeclarerValeursInterdites() override;

    TIndexComparaison<TypeStructurePRV>* IndexCombinaison; // unique
    TIndexComparaison<TypeStructurePRV>* IndexMatiere;
    TIndexComparaison<TypeStructurePRV>* IndexDiscipline;
    TIndexComparaison<TypeStructurePRV>* IndexSousMatiere;
    TIndexComparaison<TypeStructurePRV>* IndexPonderation;

protected:
    TXiDiscipline* FDisciplines;
    TXiMatiere* FMatieres;
    TXiNiveau* FNiveaux;
    TXiPonderation* FPonderations;
};

class TXiStructurePRV : public TXiStructurePRV_Base {
    TLX_CLASS(TXiStructurePRV, TXiStructurePRV_Base)
public:
    using TXiStructurePRV_Base::TXiStructurePRV_Base;

    TXiClientServeur_* CreerTableVide() const override {
        return new TXiStructurePRV(FDisciplines, FMatieres, FNiveaux, FPonderations);
    }

    // The structure of exactly these values; 0 when none.
    uint32_t ChercherStructure(uint32_t ANiveau, uint32_t AMatiere, TypeModaliteDElection AModalite,
                               uint32_t ASousMatiere, uint32_t ADiscipline, TypeGenreDureePrev AGenreDuree,
                               TypeDuree ADureeMEF, uint32_t APonderation);
    std::vector<uint32_t> NumerosStructuresDuNiveau(uint32_t ANiveau) {
        return NumerosParChamp(IndexCombinaison, &TypeStructurePRV::NumeroNiveau, ANiveau);
    }
    std::vector<uint32_t> NumerosStructuresDeLaMatiere(uint32_t AMatiere) {
        return NumerosParChamp(IndexMatiere, &TypeStructurePRV::NumeroMatiere, AMatiere);
    }
    std::vector<uint32_t> NumerosStructuresDeLaDiscipline(uint32_t ADiscipline) {
        return NumerosParChamp(IndexDiscipline, &TypeStructurePRV::NumeroDiscipline, ADiscipline);
    }
    std::vector<uint32_t> NumerosStructuresDeLaSousMatiere(uint32_t ASousMatiere) {
        return NumerosParChamp(IndexSousMatiere, &TypeStructurePRV::NumeroSousMatiere, ASousMatiere);
    }
    std::vector<uint32_t> NumerosStructuresDeLaPonderation(uint32_t APonderation) {
        return NumerosParChamp(IndexPonderation, &TypeStructurePRV::NumeroPonderation, APonderation);
    }
    // NombreGroupes with AGroupes, else NombreClasses; 0 for a missing structure.
    uint32_t NombreClassesOuGroupes(uint32_t AStructure, bool AGroupes) const;
};
