#pragma once
// Durations: lengths of time held as a real number of days (one hour is 1/24, one minute
// 1/1440). Not-a-number means no duration (the result of a failed parse); the infinities
// mean unbounded. Stored and sent as the 8 bytes of the real.
//
// Every comparison operator compares with the tolerance max(min(|a|, |b|) x 1E-12, 1E-12),
// so two identical infinities are unequal under ==; TComparerDuree::ComparerDurees, the
// order of sorted containers and indexes, takes identical bit patterns as equal first.
//
//     TypeDuree d = DureeDepuisEntierSurEntier(90, 1440);   // 1 h 30
//     DureeFoisEntierArrondi(d, 1440);                      // 90
//     DureeEnCentiemesDHeure(d);                            // 150

#include "foundation/serialisation/SingletonInfosGlobales.h"

#include <cstdint>
#include <vector>

struct TypeDuree {
    double FValeur = 0;

    constexpr TypeDuree() = default;
    constexpr explicit TypeDuree(double AValeur) : FValeur(AValeur) {}
    constexpr explicit operator double() const { return FValeur; }

    // -1, 0 or 1: this duration compared with the other value, with the tolerance.
    int32_t ComparerAvec(TypeDuree ADuree) const;
    int32_t ComparerAvec(double AReel) const;
    void Inc(TypeDuree ADuree) { FValeur += ADuree.FValeur; }
    void Dec(TypeDuree ADuree) { FValeur -= ADuree.FValeur; }
    bool EstInfinie() const;
    bool EstNAN() const;

    // The special values: not a number (FFF8000000000000) and the two infinities.
    static TypeDuree Nan();
    static TypeDuree PlusInfini();
    static TypeDuree MoinsInfini();
};
TLX_RECORD(TypeDuree, FValeur)
using TDureeDynArray = std::vector<TypeDuree>;

inline TypeDuree operator+(TypeDuree A, TypeDuree B) { return TypeDuree(A.FValeur + B.FValeur); }
inline TypeDuree operator-(TypeDuree A, TypeDuree B) { return TypeDuree(A.FValeur - B.FValeur); }
inline TypeDuree operator-(TypeDuree A) { return TypeDuree(-A.FValeur); }
inline TypeDuree operator*(TypeDuree A, double R) { return TypeDuree(A.FValeur * R); }
inline TypeDuree operator*(double R, TypeDuree A) { return TypeDuree(R * A.FValeur); }
inline double operator/(TypeDuree A, TypeDuree B) { return A.FValeur / B.FValeur; }
inline TypeDuree operator/(TypeDuree A, double R) { return TypeDuree(A.FValeur / R); }
inline TypeDuree operator/(double R, TypeDuree A) { return TypeDuree(R / A.FValeur); }
// A date-time (or any real) moved by a duration.
inline double operator+(double R, TypeDuree A) { return R + A.FValeur; }
// The integer part of A / B (PartieEntiere); 2147483647 when B is 0.
int32_t Div(TypeDuree A, TypeDuree B);

inline bool operator==(TypeDuree A, TypeDuree B) { return A.ComparerAvec(B) == 0; }
inline bool operator==(TypeDuree A, double B) { return A.ComparerAvec(B) == 0; }
inline bool operator==(double A, TypeDuree B) { return B.ComparerAvec(A) == 0; }
inline bool operator<(TypeDuree A, TypeDuree B) { return A.ComparerAvec(B) < 0; }
inline bool operator<(TypeDuree A, double B) { return A.ComparerAvec(B) < 0; }
inline bool operator<(double A, TypeDuree B) { return TypeDuree(A).ComparerAvec(B) < 0; }
inline bool operator<=(TypeDuree A, TypeDuree B) { return A.ComparerAvec(B) <= 0; }
inline bool operator<=(TypeDuree A, double B) { return A.ComparerAvec(B) <= 0; }
inline bool operator<=(double A, TypeDuree B) { return TypeDuree(A).ComparerAvec(B) <= 0; }
inline bool operator>(TypeDuree A, TypeDuree B) { return A.ComparerAvec(B) > 0; }
inline bool operator>(TypeDuree A, double B) { return A.ComparerAvec(B) > 0; }
inline bool operator>(double A, TypeDuree B) { return TypeDuree(A).ComparerAvec(B) > 0; }
inline bool operator>=(TypeDuree A, TypeDuree B) { return A.ComparerAvec(B) >= 0; }
inline bool operator>=(TypeDuree A, double B) { return A.ComparerAvec(B) >= 0; }
inline bool operator>=(double A, TypeDuree B) { return TypeDuree(A).ComparerAvec(B) >= 0; }

// -1, 0 or 1 for two reals with the tolerance above: equal within it, else by their order;
// a comparison that involves not-a-number gives 1.
int32_t ComparerReelsDuree(double A, double B);

// FValeur times the integer, and that product rounded to the nearest integer, halves up
// (factor 1440 gives minutes, 86400 seconds; clamped to +-2147483647).
double DureeFoisEntier(TypeDuree ADuree, int32_t AFacteur);
int32_t DureeFoisEntierArrondi(TypeDuree ADuree, int32_t AFacteur);
TypeDuree DureeDepuisEntierSurEntier(int32_t ANumerateur, int32_t ADenominateur);
TypeDuree DureeDepuisReelSurEntier(double AReel, int32_t ADenominateur);

// The correspondence between whole minutes and hundredths of an hour: every whole number of
// minutes shows as the nearest hundredth (1, 2, 3 minutes as 2, 3, 5 hundredths) and reads
// back exactly. Not-a-number and values beyond the 32-bit range pass unchanged.
TypeDuree DureeVersEchelleCentiemes(TypeDuree ADuree);
TypeDuree EchelleCentiemesVersDuree(TypeDuree ADuree);
// The hundredths of an hour shown for a duration, and back.
int32_t DureeEnCentiemesDHeure(TypeDuree ADuree);
TypeDuree CentiemesDHeureEnDuree(double ACentiemes);

// The order of sorted containers and indexes of durations.
class TComparerDuree : public TComparerDecl {
    TLX_CLASS(TComparerDuree, TComparerDecl)
public:
    // 0 for identical bit patterns, else the comparison with the tolerance.
    static int32_t ComparerDurees(TypeDuree A, TypeDuree B);
    static TComparateur_ GetComparateur(TClasseComparerDecl Self);
};

// Sets ACompare as ComparerDurees does; whether it is not 0.
bool DureesDifferentes(TypeDuree A, TypeDuree B, int32_t& ACompare);

TLX_ATTRIBUTS(TypeDuree, DefaultComparer(&TComparerDuree::ClassInfo))
