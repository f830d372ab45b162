#pragma once
// The weightings of the hours of courses and of their teachers: a coefficient, numerator over
// denominator, one per (numerator, denominator) pair; an index orders them by coefficient.
//
// The standard weighting (which new courses take) is neither modified nor deleted; the initial
// weightings are not deleted. The base's initial articles make them and register them here;
// both follow the base's transactions and are forgotten by Vider.

#include "data/valuetypes/Duree.h"
#include "tables/pattern/TablePattern.h"

#include <vector>

class TEnsembleNumerosArticles;

struct TypePonderation {
    uint32_t Ident;
    double Numerateur;
    double Denominateur;
    bool DepuisSTSWEB; // taken from the STS-Web import
};
TLX_RECORD(TypePonderation, Ident, Numerateur, Denominateur, DepuisSTSWEB)

// The numerator and denominator of a weighting the base's initialisation makes.
struct TypeValeurPonderation {
    double Numerateur;
    double Denominateur;
};

class TXiPonderation_Base : public TXiClientServeur<TypePonderation> {
    TLX_CLASS(TXiPonderation_Base, TXiClientServeur<TypePonderation>)
public:
    TXiPonderation_Base();

    TIndexComparaison<TypePonderation>* IndexNumerateurDenominateur; // unique
    TIndexComparaison<TypePonderation>* IndexCoefficient;
};

class TXiPonderation : public TXiPonderation_Base {
    TLX_CLASS(TXiPonderation, TXiPonderation_Base)
public:
    // What a new base starts with: the standard weighting 1/1 and, as coefficients over 1, the
    // initial weightings in their order of creation.
    static constexpr TypeValeurPonderation ValeurStandard{1, 1};
    static constexpr TypeValeurPonderation ValeursInitiales[] = {{1.25, 1}, {0.75, 1}, {1.5, 1},
                                                                 {1.75, 1}, {2, 1},    {0.5, 1}};

    TXiPonderation();

    bool EstModifiable(uint32_t ANumero) override {
        return ANumero == 0 || ANumero != FNumeroPonderationStandard;
    }
    bool EstSupprimable(uint32_t ANumero) override;
    // Also forgets the standard and initial weightings.
    void Vider() override;

    // 0 until registered.
    uint32_t NumeroPonderationStandard() const { return FNumeroPonderationStandard; }
    void SetNumeroPonderationStandard(uint32_t ANumero);
    void AjouterPonderationInitiale(uint32_t ANumero);
    bool EstPonderationInitiale(uint32_t ANumero) const;
    // The weighting of that numerator and denominator, or (unless only looking) a new one; 0
    // when none.
    uint32_t TrouverOuCreerPonderation(TypeValeurPonderation AValeur, bool ARechercheSeule);
    // Finds or makes the standard weighting and the initial ones, and registers them.
    void TrouverOuCreerPonderationsInitiales(bool ARechercheSeule);

    // Numerator / denominator; 0 for a denominator of 0, 1 for a missing weighting.
    double Coefficient(uint32_t ANumero) const;
    // The duration times the coefficient; unchanged for a missing weighting.
    TypeDuree DureePonderee(TypeDuree ADuree, uint32_t ANumero) const;
    // By coefficient.
    std::vector<uint32_t> NumerosParCoefficient();

private:
    uint32_t FNumeroPonderationStandard = 0;
    TEnsembleNumerosArticles* FPonderationsInitiales; // the table's hook owns it
};
