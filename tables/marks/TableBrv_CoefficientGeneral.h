#pragma once
// The coefficient of a subject in the general average, keyed by subject, timetable simulation,
// set of coefficients, class and marking period (fixed point, 256 = 1.00).

#include "tables/pattern/TablePattern.h"

class TXiClasse;
class TXiJeuCoefficient;
class TXiMatiere;
class TXiPeriodeNotation;
class TXiSimulation;

struct TypeCoefficientGeneral {
    uint32_t Ident;
    uint32_t NumeroMatiere;
    uint32_t NumeroSimulation;     // 0 for none
    uint32_t NumeroJeuCoefficient; // 0 for none
    uint32_t NumeroClasse;         // 0 for none
    uint32_t NumeroPeriodeNotation;
    uint16_t Coefficient;
};
TLX_RECORD(TypeCoefficientGeneral, Ident, NumeroMatiere, NumeroSimulation, NumeroJeuCoefficient, NumeroClasse,
           NumeroPeriodeNotation, Coefficient)

class TXiCoefficientGeneral_Base : public TXiClientServeur<TypeCoefficientGeneral> {
    TLX_CLASS(TXiCoefficientGeneral_Base, TXiClientServeur<TypeCoefficientGeneral>)
public:
    TXiCoefficientGeneral_Base(TXiClasse* AClasses, TXiJeuCoefficient* AJeux, TXiMatiere* AMatieres,
                               TXiPeriodeNotation* APeriodes, TXiSimulation* ASimulations);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeCoefficientGeneral>* IndexCle; // unique
    TIndexComparaison<TypeCoefficientGeneral>* IndexMatiereSimulation;
    TIndexComparaison<TypeCoefficientGeneral>* IndexSimulationMatiere;
    TIndexComparaison<TypeCoefficientGeneral>* IndexMatiereClasse;
    TIndexComparaison<TypeCoefficientGeneral>* IndexClasseMatiere;
    TIndexComparaison<TypeCoefficientGeneral>* IndexJeuMatiere;
    TIndexComparaison<TypeCoefficientGeneral>* IndexPeriodeClasse;

protected:
    TXiClasse* FClasses;
    TXiJeuCoefficient* FJeux;
    TXiMatiere* FMatieres;
    TXiPeriodeNotation* FPeriodes;
    TXiSimulation* FSimulations;
};

class TXiCoefficientGeneral : public TXiCoefficientGeneral_Base {
    TLX_CLASS(TXiCoefficientGeneral, TXiCoefficientGeneral_Base)
public:
    using TXiCoefficientGeneral_Base::TXiCoefficientGeneral_Base;

    TXiClientServeur_* CreerTableVide() const override {
        return new TXiCoefficientGeneral(FClasses, FJeux, FMatieres, FPeriodes, FSimulations);
    }
    // 1.00, outside any set.
    void RemplirArticleDefaut(TypeCoefficientGeneral& ARecord) override;

    std::vector<uint32_t> CoefficientsDeLaClasse(uint32_t AClasse) {
        return NumerosParChamp(IndexClasseMatiere, &TypeCoefficientGeneral::NumeroClasse, AClasse);
    }
    std::vector<uint32_t> CoefficientsDuJeu(uint32_t AJeu) {
        return NumerosParChamp(IndexJeuMatiere, &TypeCoefficientGeneral::NumeroJeuCoefficient, AJeu);
    }
    std::vector<uint32_t> CoefficientsDeLaMatiere(uint32_t AMatiere) {
        return NumerosParChamp(IndexMatiereClasse, &TypeCoefficientGeneral::NumeroMatiere, AMatiere);
    }
    std::vector<uint32_t> CoefficientsDeLaPeriode(uint32_t APeriode) {
        return NumerosParChamp(IndexPeriodeClasse, &TypeCoefficientGeneral::NumeroPeriodeNotation, APeriode);
    }
    std::vector<uint32_t> CoefficientsDeLaSimulation(uint32_t ASimulation) {
        return NumerosParChamp(IndexSimulationMatiere, &TypeCoefficientGeneral::NumeroSimulation,
                               ASimulation);
    }
};
