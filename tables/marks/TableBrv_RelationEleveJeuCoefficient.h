#pragma once
// The set of coefficients a pupil follows in a marking period: at most one per period.

#include "tables/pattern/TablePattern.h"

class TXiEleve;
class TXiJeuCoefficient;
class TXiPeriodeNotation;

struct TypeRelationEleveJeuCoefficient {
    uint32_t Ident;
    uint32_t NumeroEleve;
    uint32_t NumeroJeuCoefficient;
    uint32_t NumeroPeriodeNotation;
};
TLX_RECORD(TypeRelationEleveJeuCoefficient, Ident, NumeroEleve, NumeroJeuCoefficient, NumeroPeriodeNotation)

class TXiRelationEleveJeuCoefficient_Base : public TXiClientServeur<TypeRelationEleveJeuCoefficient> {
    TLX_CLASS(TXiRelationEleveJeuCoefficient_Base, TXiClientServeur<TypeRelationEleveJeuCoefficient>)
public:
    TXiRelationEleveJeuCoefficient_Base(TXiEleve* AEleves, TXiJeuCoefficient* AJeux,
                                        TXiPeriodeNotation* APeriodes);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeRelationEleveJeuCoefficient>* IndexElevePeriode; // unique
    TIndexComparaison<TypeRelationEleveJeuCoefficient>* IndexPeriodeEleve;
    TIndexComparaison<TypeRelationEleveJeuCoefficient>* IndexJeuEleve;

protected:
    TXiEleve* FEleves;
    TXiJeuCoefficient* FJeux;
    TXiPeriodeNotation* FPeriodes;
};

class TXiRelationEleveJeuCoefficient : public TXiRelationEleveJeuCoefficient_Base {
    TLX_CLASS(TXiRelationEleveJeuCoefficient, TXiRelationEleveJeuCoefficient_Base)
public:
    using TXiRelationEleveJeuCoefficient_Base::TXiRelationEleveJeuCoefficient_Base;

    TXiClientServeur_* CreerTableVide() const override {
        return new TXiRelationEleveJeuCoefficient(FEleves, FJeux, FPeriodes);
    }

    uint32_t NumeroDeRelation(uint32_t AEleve, uint32_t APeriode);
    std::vector<uint32_t> RelationsDeLEleve(uint32_t AEleve) {
        return NumerosParChamp(IndexElevePeriode, &TypeRelationEleveJeuCoefficient::NumeroEleve, AEleve);
    }
    std::vector<uint32_t> RelationsDuJeu(uint32_t AJeu) {
        return NumerosParChamp(IndexJeuEleve, &TypeRelationEleveJeuCoefficient::NumeroJeuCoefficient, AJeu);
    }
    std::vector<uint32_t> RelationsDeLaPeriode(uint32_t APeriode) {
        return NumerosParChamp(IndexPeriodeEleve, &TypeRelationEleveJeuCoefficient::NumeroPeriodeNotation,
                               APeriode);
    }
};
