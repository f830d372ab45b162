#pragma once
// The teachers who accompany an absent group, class or class part: one row per absence and
// teacher.

#include "tables/pattern/TablePattern.h"

#include <vector>

class TXiAbsenceRessource;
class TXiProfesseur;

struct TypeRelationAbsenceRessourceProf {
    uint32_t Ident;
    uint32_t NumeroAbsenceRessource;
    uint32_t NumeroProf;
};
TLX_RECORD(TypeRelationAbsenceRessourceProf, Ident, NumeroAbsenceRessource, NumeroProf)

class TXiRelationAbsenceRessourceProf_Base : public TXiClientServeur<TypeRelationAbsenceRessourceProf> {
    TLX_CLASS(TXiRelationAbsenceRessourceProf_Base, TXiClientServeur<TypeRelationAbsenceRessourceProf>)
public:
    TXiRelationAbsenceRessourceProf_Base(TXiAbsenceRessource* AAbsences, TXiProfesseur* AProfesseurs);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeRelationAbsenceRessourceProf>* IndexAbsenceProf; // unique
    TIndexComparaison<TypeRelationAbsenceRessourceProf>* IndexProfAbsence;

    // 0 when none.
    uint32_t ChercherRelationAccompagnateur(uint32_t AAbsence, uint32_t AProfesseur);
    std::vector<uint32_t> NumerosRelationsDeLAbsence(uint32_t AAbsence) {
        return NumerosParChamp(IndexAbsenceProf, &TypeRelationAbsenceRessourceProf::NumeroAbsenceRessource, AAbsence);
    }
    std::vector<uint32_t> NumerosRelationsDuProf(uint32_t AProfesseur) {
        return NumerosParChamp(IndexProfAbsence, &TypeRelationAbsenceRessourceProf::NumeroProf, AProfesseur);
    }
    // The teachers of an absence of a group, class or class part; empty for any other absence.
    // Raises for a missing absence.
    std::vector<uint32_t> AccompagnateursDeLAbsence(uint32_t AAbsence);

protected:
    TXiAbsenceRessource* FAbsences;
    TXiProfesseur* FProfesseurs;
};

class TXiRelationAbsenceRessourceProf : public TXiRelationAbsenceRessourceProf_Base {
    TLX_CLASS(TXiRelationAbsenceRessourceProf, TXiRelationAbsenceRessourceProf_Base)
public:
    using TXiRelationAbsenceRessourceProf_Base::TXiRelationAbsenceRessourceProf_Base;

    TXiClientServeur_* CreerTableVide() const override {
        return new TXiRelationAbsenceRessourceProf(FAbsences, FProfesseurs);
    }
};
