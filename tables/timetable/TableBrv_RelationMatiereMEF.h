#pragma once
// The subjects each MEF requires in next year's forecast (subject-MEF relations), with the
// durations and group sizes of the national definition and of the establishment, a weighting,
// a discipline and an election modality. Never the empty subject.
//
// Relations form two levels: a mother relation and its daughters, each daughter with a subject
// of its own. A mother, and a relation without mother nor daughters, holds its own number in
// NumeroRelationMere; the pairs are listed again by TableBrv_RelationRelationsMatiereMEF.h.

#include "data/valuetypes/Duree.h"
#include "data/valuetypes/EnumerationsCours.h"
#include "tables/pattern/TablePattern.h"

#include <vector>

class TParametresPrevisionnel;
class TXiDiscipline;
class TXiMEF;
class TXiMatiere;
class TXiPonderation;

struct TypeRelationMatiereMEF {
    uint32_t Ident;
    uint32_t NumeroRelationMere; // in this table; its own number for a mother or a lone relation
    uint32_t NumeroMatiere;
    uint32_t NumeroMEF;
    uint32_t NumeroPonderation;
    uint32_t NumeroDiscipline; // 0 for none
    uint32_t Effectif;
    uint32_t EffectifParGroupe;
    TypeDuree DureeMinimum; // weekly
    TypeDuree DureeMaximum;
    TypeDuree DureeDedoublee;
    TypeDuree DureeClasseEtablissement;
    TypeDuree DureeDedoubleeEtablissement;
    TypeDuree DureeReduiteEtablissement;
    TypeModaliteDElection ModaliteDElection;
    bool DepuisGEP; // from the national administration's data
    bool Desactivee;
    bool CreationManuelle;
};
TLX_RECORD(TypeRelationMatiereMEF, Ident, NumeroRelationMere, NumeroMatiere, NumeroMEF, NumeroPonderation,
           NumeroDiscipline, Effectif, EffectifParGroupe, DureeMinimum, DureeMaximum, DureeDedoublee,
           DureeClasseEtablissement, DureeDedoubleeEtablissement, DureeReduiteEtablissement,
           ModaliteDElection, DepuisGEP, Desactivee, CreationManuelle)

class TXiRelationMatiereMEF_Base : public TXiClientServeur<TypeRelationMatiereMEF> {
    TLX_CLASS(TXiRelationMatiereMEF_Base, TXiClientServeur<TypeRelationMatiereMEF>)
public:
    TXiRelationMatiereMEF_Base(TParametresPrevisionnel* APrevisionnel, TXiDiscipline* ADisciplines,
                               TXiMatiere* AMatieres, TXiMEF* AMEFs, TXiPonderation* APonderations);

    void DeclarerReferencements() override;
    // Never the empty subject.
    void DeclarerValeursInterdites() override;

    TIndexComparaison<TypeRelationMatiereMEF>* IndexMEFMatiereModaliteMere;
    TIndexComparaison<TypeRelationMatiereMEF>* IndexMatiereMEFModaliteMere;
    TIndexComparaison<TypeRelationMatiereMEF>* IndexMEFMatiereModalite;
    TIndexComparaison<TypeRelationMatiereMEF>* IndexMEFMatiereModalitePonderationDurees;
    TIndexComparaison<TypeRelationMatiereMEF>* IndexDiscipline;
    TIndexComparaison<TypeRelationMatiereMEF>* IndexPonderation;
    TIndexComparaison<TypeRelationMatiereMEF>* IndexMere;

protected:
    TParametresPrevisionnel* FPrevisionnel;
    TXiDiscipline* FDisciplines;
    TXiMatiere* FMatieres;
    TXiMEF* FMEFs;
    TXiPonderation* FPonderations;
};

class TXiRelationMatiereMEF : public TXiRelationMatiereMEF_Base {
    TLX_CLASS(TXiRelationMatiereMEF, TXiRelationMatiereMEF_Base)
public:
    using TXiRelationMatiereMEF_Base::TXiRelationMatiereMEF_Base;

    TXiClientServeur_* CreerTableVide() const override {
        return new TXiRelationMatiereMEF(FPrevisionnel, FDisciplines, FMatieres, FMEFs, FPonderations);
    }
    // The standard weighting, no discipline, SansModalite, the forecast settings' pupils per
    // group.
    void RemplirArticleDefaut(TypeRelationMatiereMEF& ARecord) override;

    std::vector<uint32_t> NumerosRelationsMatiereDuMEF(uint32_t AMEF) {
        return NumerosParChamp(IndexMEFMatiereModalitePonderationDurees, &TypeRelationMatiereMEF::NumeroMEF,
                               AMEF);
    }
    std::vector<uint32_t> NumerosRelationsMatiereDeLaMatiere(uint32_t AMatiere) {
        return NumerosParChamp(IndexMatiereMEFModaliteMere, &TypeRelationMatiereMEF::NumeroMatiere, AMatiere);
    }
    std::vector<uint32_t> NumerosRelationsMatiereDeLaDiscipline(uint32_t ADiscipline) {
        return NumerosParChamp(IndexDiscipline, &TypeRelationMatiereMEF::NumeroDiscipline, ADiscipline);
    }
    std::vector<uint32_t> NumerosRelationsMatiereDeLaPonderation(uint32_t APonderation) {
        return NumerosParChamp(IndexPonderation, &TypeRelationMatiereMEF::NumeroPonderation, APonderation);
    }
    // The relations that still carry a value: those of the MEF of that headcount, those of the
    // subject of that group size or discipline.
    std::vector<uint32_t> NumerosRelationsDuMEFAvecEffectif(uint32_t AMEF, uint32_t AEffectif);
    std::vector<uint32_t> NumerosRelationsDeLaMatiereAvecEffectifParGroupe(uint32_t AMatiere,
                                                                           uint32_t AEffectif);
    std::vector<uint32_t> NumerosRelationsDeLaMatiereAvecDiscipline(uint32_t AMatiere, uint32_t ADiscipline);
    // The MEF of each relation of the subject, repetitions kept.
    std::vector<uint32_t> MEFsDeLaMatiere(uint32_t AMatiere);
    // The mother's subject (its own for a relation whose mother is missing) and its own; both
    // 0 for a missing relation.
    void MatieresDeLaRelation(uint32_t ARelation, uint32_t& AMatiereMere, uint32_t& AMatiere) const;
};
