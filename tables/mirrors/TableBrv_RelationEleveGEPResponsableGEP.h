#pragma once
// Which imported guardians an imported pupil has, with the family link and the legal-guardian
// indicator. The rows have no persistent identifier: they are designated by article number
// only. Every number may be 0.

#include "tables/pattern/TablePattern.h"

#include <vector>

class TXiEleveGEP;
class TXiLienParente;
class TXiResponsableGEP;

struct TypeRelationEleveGEPResponsableGEP {
    uint32_t NumeroEleveGEP;
    uint32_t NumeroResponsableGEP;
    uint32_t NumeroLienParente;
    uint32_t ResponsableLegal;
};
TLX_RECORD(TypeRelationEleveGEPResponsableGEP, NumeroEleveGEP, NumeroResponsableGEP, NumeroLienParente,
           ResponsableLegal)

class TXiRelationEleveGEPResponsableGEP_Base : public TXiClientServeur<TypeRelationEleveGEPResponsableGEP> {
    TLX_CLASS(TXiRelationEleveGEPResponsableGEP_Base, TXiClientServeur<TypeRelationEleveGEPResponsableGEP>)
public:
    TXiRelationEleveGEPResponsableGEP_Base(TXiEleveGEP* AEleves, TXiLienParente* ALiensParente,
                                           TXiResponsableGEP* AResponsables);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeRelationEleveGEPResponsableGEP>* IndexEleveResponsable; // unique
    TIndexComparaison<TypeRelationEleveGEPResponsableGEP>* IndexResponsableEleve;
    TIndexComparaison<TypeRelationEleveGEPResponsableGEP>* IndexLienParente;

protected:
    TXiEleveGEP* FEleves;
    TXiLienParente* FLiensParente;
    TXiResponsableGEP* FResponsables;
};

class TXiRelationEleveGEPResponsableGEP : public TXiRelationEleveGEPResponsableGEP_Base {
    TLX_CLASS(TXiRelationEleveGEPResponsableGEP, TXiRelationEleveGEPResponsableGEP_Base)
public:
    using TXiRelationEleveGEPResponsableGEP_Base::TXiRelationEleveGEPResponsableGEP_Base;

    TXiClientServeur_* CreerTableVide() const override {
        return new TXiRelationEleveGEPResponsableGEP(FEleves, FLiensParente, FResponsables);
    }

    // By guardian number.
    std::vector<uint32_t> LiensDEleveGEP(uint32_t AEleve) {
        return NumerosParChamp(IndexEleveResponsable, &TypeRelationEleveGEPResponsableGEP::NumeroEleveGEP,
                               AEleve);
    }
    // By pupil number.
    std::vector<uint32_t> LiensDeResponsableGEP(uint32_t AResponsable) {
        return NumerosParChamp(IndexResponsableEleve,
                               &TypeRelationEleveGEPResponsableGEP::NumeroResponsableGEP, AResponsable);
    }
    std::vector<uint32_t> LiensDeLienParente(uint32_t ALien) {
        return NumerosParChamp(IndexLienParente, &TypeRelationEleveGEPResponsableGEP::NumeroLienParente,
                               ALien);
    }
    // 0 when none.
    uint32_t LienEleveResponsable(uint32_t AEleve, uint32_t AResponsable);
    // By pupil number.
    std::vector<uint32_t> ElevesDeResponsable(uint32_t AResponsable);
};
