#pragma once
// The match of a teacher of the base with a teacher of the administration's staff data (0 when
// none is known yet, with the administration's identifier of the person kept as text).

#include "tables/pattern/TablePattern.h"

#include <vector>

class TXiProfesseur;
class TXiProfesseurGEP;

struct TypeRelationProfesseurProfesseurGEP {
    uint32_t Ident;
    uint32_t NumeroProfesseur;
    uint32_t NumeroProfesseurGEP; // 0 for none
    String NumeroIndividuGEP;
};
TLX_RECORD(TypeRelationProfesseurProfesseurGEP, Ident, NumeroProfesseur, NumeroProfesseurGEP, NumeroIndividuGEP)

class TXiRelationProfesseurProfesseurGEP_Base : public TXiClientServeur<TypeRelationProfesseurProfesseurGEP> {
    TLX_CLASS(TXiRelationProfesseurProfesseurGEP_Base, TXiClientServeur<TypeRelationProfesseurProfesseurGEP>)
public:
    TXiRelationProfesseurProfesseurGEP_Base(TXiProfesseur* AProfesseurs, TXiProfesseurGEP* AProfesseursGEP);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeRelationProfesseurProfesseurGEP>* IndexProfesseurGEP;
    TIndexComparaison<TypeRelationProfesseurProfesseurGEP>* IndexProfesseurProfesseurGEP; // unique

protected:
    TXiProfesseur* FProfesseurs;
    TXiProfesseurGEP* FProfesseursGEP;
};

class TXiRelationProfesseurProfesseurGEP : public TXiRelationProfesseurProfesseurGEP_Base {
    TLX_CLASS(TXiRelationProfesseurProfesseurGEP, TXiRelationProfesseurProfesseurGEP_Base)
public:
    using TXiRelationProfesseurProfesseurGEP_Base::TXiRelationProfesseurProfesseurGEP_Base;

    TXiClientServeur_* CreerTableVide() const override {
        return new TXiRelationProfesseurProfesseurGEP(FProfesseurs, FProfesseursGEP);
    }

    std::vector<uint32_t> NumerosRelationsDeProfesseur(uint32_t AProfesseur) {
        return NumerosParChamp(IndexProfesseurProfesseurGEP, &TypeRelationProfesseurProfesseurGEP::NumeroProfesseur,
                               AProfesseur);
    }
    std::vector<uint32_t> NumerosRelationsDeProfesseurGEP(uint32_t AProfesseurGEP) {
        return NumerosParChamp(IndexProfesseurGEP, &TypeRelationProfesseurProfesseurGEP::NumeroProfesseurGEP,
                               AProfesseurGEP);
    }
    uint32_t RelationPourProfEtProfGEP(uint32_t AProfesseur, uint32_t AProfesseurGEP);
    // The administration teachers of the teacher's links (0 included), in the unique index's order.
    std::vector<uint32_t> NumerosProfesseursGEPDeProfesseur(uint32_t AProfesseur);
    // The first administration teacher of the teacher whose establishment of the base is the
    // given one; 0 when none.
    uint32_t ProfesseurGEPDEtablissement(uint32_t AProfesseur, uint32_t AEtablissement);
    uint32_t RelationPourProfEtEtablissement(uint32_t AProfesseur, uint32_t AEtablissement) {
        return RelationPourProfEtProfGEP(AProfesseur, ProfesseurGEPDEtablissement(AProfesseur, AEtablissement));
    }
    // The first link of the administration teacher; 0 when none.
    uint32_t RelationDeProfesseurGEP(uint32_t AProfesseurGEP);
    // The teacher of that first link; the reserved teacher when there is none, so that callers
    // always get a teacher they can read.
    uint32_t ProfesseurDeProfesseurGEP(uint32_t AProfesseurGEP);
};
