#pragma once
// The named sets of coefficients of a class for a marking period. The official periods share
// the sets stored against the first trimester; a user's period has its own.

#include "tables/pattern/TablePattern.h"

class TXiClasse;
class TXiPeriodeNotation;

struct TypeJeuCoefficient {
    uint32_t Ident;
    uint32_t NumeroClasse;
    uint32_t NumeroPeriodeNotation;
    String Libelle; // unique for the class and period
};
TLX_RECORD(TypeJeuCoefficient, Ident, NumeroClasse, NumeroPeriodeNotation, Libelle)

class TXiJeuCoefficient_Base : public TXiClientServeur<TypeJeuCoefficient> {
    TLX_CLASS(TXiJeuCoefficient_Base, TXiClientServeur<TypeJeuCoefficient>)
public:
    TXiJeuCoefficient_Base(TXiClasse* AClasses, TXiPeriodeNotation* APeriodes);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeJeuCoefficient>* IndexClassePeriodeLibelle; // unique
    TIndexComparaison<TypeJeuCoefficient>* IndexPeriode;

protected:
    TXiClasse* FClasses;
    TXiPeriodeNotation* FPeriodes;
};

class TXiJeuCoefficient : public TXiJeuCoefficient_Base {
    TLX_CLASS(TXiJeuCoefficient, TXiJeuCoefficient_Base)
public:
    using TXiJeuCoefficient_Base::TXiJeuCoefficient_Base;

    TXiClientServeur_* CreerTableVide() const override { return new TXiJeuCoefficient(FClasses, FPeriodes); }

    std::vector<uint32_t> JeuxDeLaClasse(uint32_t AClasse) {
        return NumerosParChamp(IndexClassePeriodeLibelle, &TypeJeuCoefficient::NumeroClasse, AClasse);
    }
    std::vector<uint32_t> JeuxDeLaPeriode(uint32_t APeriode) {
        return NumerosParChamp(IndexPeriode, &TypeJeuCoefficient::NumeroPeriodeNotation, APeriode);
    }
    // 0 for a missing set.
    uint32_t PeriodeDuJeu(uint32_t AJeu) const;
    // The class's sets stored against the reference period of APeriode, in index order.
    std::vector<uint32_t> JeuxDeLaClassePourPeriode(uint32_t AClasse, uint32_t APeriode);
};
