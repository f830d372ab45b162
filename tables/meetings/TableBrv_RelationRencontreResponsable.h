#pragma once
// The guardians who attend a parents' meeting, each at most once per meeting.

#include "tables/pattern/TablePattern.h"

#include <vector>

class TXiRencontre;
class TXiResponsable;

struct TypeRelationRencontreResponsable {
    uint32_t Ident;
    uint32_t NumeroRencontre;
    uint32_t NumeroResponsable;
};
TLX_RECORD(TypeRelationRencontreResponsable, Ident, NumeroRencontre, NumeroResponsable)

class TXiRelationRencontreResponsable_Base : public TXiClientServeur<TypeRelationRencontreResponsable> {
    TLX_CLASS(TXiRelationRencontreResponsable_Base, TXiClientServeur<TypeRelationRencontreResponsable>)
public:
    TXiRelationRencontreResponsable_Base(TXiRencontre* ARencontres, TXiResponsable* AResponsables);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeRelationRencontreResponsable>* IndexRencontreResponsable; // unique
    TIndexComparaison<TypeRelationRencontreResponsable>* IndexResponsableRencontre;

protected:
    TXiRencontre* FRencontres;
    TXiResponsable* FResponsables;
};

class TXiRelationRencontreResponsable : public TXiRelationRencontreResponsable_Base {
    TLX_CLASS(TXiRelationRencontreResponsable, TXiRelationRencontreResponsable_Base)
public:
    using TXiRelationRencontreResponsable_Base::TXiRelationRencontreResponsable_Base;

    TXiClientServeur_* CreerTableVide() const override {
        return new TXiRelationRencontreResponsable(FRencontres, FResponsables);
    }

    // 0 when none.
    uint32_t ChercherRelation(uint32_t ARencontre, uint32_t AResponsable);
    bool ExisteRelation(uint32_t ARencontre, uint32_t AResponsable) {
        return ChercherRelation(ARencontre, AResponsable) != 0;
    }
    // By guardian.
    std::vector<uint32_t> NumerosRelationsDeLaRencontre(uint32_t ARencontre) {
        return NumerosParChamp(IndexRencontreResponsable, &TypeRelationRencontreResponsable::NumeroRencontre,
                               ARencontre);
    }
    // By meeting.
    std::vector<uint32_t> NumerosRelationsDuResponsable(uint32_t AResponsable) {
        return NumerosParChamp(IndexResponsableRencontre,
                               &TypeRelationRencontreResponsable::NumeroResponsable, AResponsable);
    }
    // By guardian number.
    std::vector<uint32_t> ResponsablesDeLaRencontre(uint32_t ARencontre);
    // By meeting number.
    std::vector<uint32_t> RencontresDuResponsable(uint32_t AResponsable);
    // The guardian's meetings of that pupil in that session, by meeting number.
    std::vector<uint32_t> RencontresDuResponsablePourEleveEnSession(uint32_t AResponsable, uint32_t AEleve,
                                                                    uint32_t ASession);
};
