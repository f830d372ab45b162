#pragma once
// Which pupil of the administration's file belongs to which of its groups: one membership per
// (pupil, group).

#include "tables/pattern/TablePattern.h"

#include <vector>

class TXiEleveGEP;
class TXiGroupeGEP;

struct TypeRelationGroupeEleveGEP {
    uint32_t Ident;
    uint32_t NumeroEleveGEP;
    uint32_t NumeroGroupeGEP;
};
TLX_RECORD(TypeRelationGroupeEleveGEP, Ident, NumeroEleveGEP, NumeroGroupeGEP)

class TXiRelationGroupeEleveGEP_Base : public TXiClientServeur<TypeRelationGroupeEleveGEP> {
    TLX_CLASS(TXiRelationGroupeEleveGEP_Base, TXiClientServeur<TypeRelationGroupeEleveGEP>)
public:
    TXiRelationGroupeEleveGEP_Base(TXiEleveGEP* AEleves, TXiGroupeGEP* AGroupes);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeRelationGroupeEleveGEP>* IndexEleveGroupe; // unique
    TIndexComparaison<TypeRelationGroupeEleveGEP>* IndexGroupeEleve;

protected:
    TXiEleveGEP* FEleves;
    TXiGroupeGEP* FGroupes;
};

class TXiRelationGroupeEleveGEP : public TXiRelationGroupeEleveGEP_Base {
    TLX_CLASS(TXiRelationGroupeEleveGEP, TXiRelationGroupeEleveGEP_Base)
public:
    using TXiRelationGroupeEleveGEP_Base::TXiRelationGroupeEleveGEP_Base;

    TXiClientServeur_* CreerTableVide() const override {
        return new TXiRelationGroupeEleveGEP(FEleves, FGroupes);
    }

    // 0 when none.
    uint32_t ChercherParEleveEtGroupe(uint32_t AEleve, uint32_t AGroupe);
    // In group order.
    std::vector<uint32_t> NumerosParEleve(uint32_t AEleve) {
        return NumerosParChamp(IndexEleveGroupe, &TypeRelationGroupeEleveGEP::NumeroEleveGEP, AEleve);
    }
    // In pupil order.
    std::vector<uint32_t> NumerosParGroupe(uint32_t AGroupe) {
        return NumerosParChamp(IndexGroupeEleve, &TypeRelationGroupeEleveGEP::NumeroGroupeGEP, AGroupe);
    }
    // The pupils of the group, in pupil order.
    std::vector<uint32_t> ElevesDeGroupe(uint32_t AGroupe);
};
