#include "data/valuetypes/Duree.h"

#include "foundation/math/MethodesMathematique.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>

TLX_CLASS_IMPL(TComparerDuree)

namespace {
// Beyond these, x x 5760 (quarter minutes) or y x 9600 leaves the signed 32-bit range.
constexpr double LimiteVersEchelle = 372827.0220486111;
constexpr double LimiteDepuisEchelle = 223696.21322916666;

int32_t ArrondiEntier(double X) {
    return TMethodesMathematique::PartieEntiere(X + 0.5);
}
} // namespace

int32_t ComparerReelsDuree(double A, double B) {
    const double tolerance = std::max(std::min(std::fabs(A), std::fabs(B)) * 1E-12, 1E-12);
    if (std::fabs(A - B) <= tolerance) return 0;
    return A < B ? -1 : 1;
}

int32_t TypeDuree::ComparerAvec(TypeDuree ADuree) const {
    return ComparerReelsDuree(FValeur, ADuree.FValeur);
}

int32_t TypeDuree::ComparerAvec(double AReel) const {
    return ComparerReelsDuree(FValeur, AReel);
}

bool TypeDuree::EstInfinie() const {
    return std::isinf(FValeur);
}

bool TypeDuree::EstNAN() const {
    return std::isnan(FValeur);
}

TypeDuree TypeDuree::Nan() {
    return TypeDuree(std::bit_cast<double>(uint64_t(0xFFF8000000000000ull)));
}

TypeDuree TypeDuree::PlusInfini() {
    return TypeDuree(std::numeric_limits<double>::infinity());
}

TypeDuree TypeDuree::MoinsInfini() {
    return TypeDuree(-std::numeric_limits<double>::infinity());
}

int32_t Div(TypeDuree A, TypeDuree B) {
    if (B.FValeur == 0) return 2147483647;
    return TMethodesMathematique::PartieEntiere(A.FValeur / B.FValeur);
}

double DureeFoisEntier(TypeDuree ADuree, int32_t AFacteur) {
    return ADuree.FValeur * AFacteur;
}

int32_t DureeFoisEntierArrondi(TypeDuree ADuree, int32_t AFacteur) {
    return ArrondiEntier(DureeFoisEntier(ADuree, AFacteur));
}

TypeDuree DureeDepuisEntierSurEntier(int32_t ANumerateur, int32_t ADenominateur) {
    return TypeDuree(double(ANumerateur) / ADenominateur);
}

TypeDuree DureeDepuisReelSurEntier(double AReel, int32_t ADenominateur) {
    return TypeDuree(AReel / ADenominateur);
}

TypeDuree DureeVersEchelleCentiemes(TypeDuree ADuree) {
    const double x = ADuree.FValeur;
    if (std::isnan(x) || std::fabs(x) > LimiteVersEchelle) return ADuree;
    const double d = x * 5760; // quarter minutes
    const int32_t e = TMethodesMathematique::PartieEntiere(d / 12); // blocks of three minutes
    const double f = d - 12.0 * e;
    double g;
    if (f < 3)
        g = f;
    else if (f < 4)
        g = 5 * f - 12;
    else if (f < 8)
        g = f + 4;
    else if (f < 9)
        g = 5 * f - 28;
    else
        g = f + 8;
    return TypeDuree((20.0 * e + g) / 9600);
}

TypeDuree EchelleCentiemesVersDuree(TypeDuree ADuree) {
    const double y = ADuree.FValeur;
    if (std::isnan(y) || std::fabs(y) > LimiteDepuisEchelle) return ADuree;
    const double d = y * 9600;
    const int32_t e = TMethodesMathematique::PartieEntiere(d / 20);
    const double g = d - 20.0 * e;
    double f;
    if (g < 3)
        f = g;
    else if (g < 8)
        f = (g + 12) / 5;
    else if (g < 12)
        f = g - 4;
    else if (g < 17)
        f = (g + 28) / 5;
    else
        f = g - 8;
    return TypeDuree((12.0 * e + f) / 5760);
}

int32_t DureeEnCentiemesDHeure(TypeDuree ADuree) {
    return ArrondiEntier(DureeVersEchelleCentiemes(ADuree).FValeur * 2400);
}

TypeDuree CentiemesDHeureEnDuree(double ACentiemes) {
    return EchelleCentiemesVersDuree(TypeDuree(ACentiemes / 2400));
}

int32_t TComparerDuree::ComparerDurees(TypeDuree A, TypeDuree B) {
    if (std::memcmp(&A.FValeur, &B.FValeur, sizeof(double)) == 0) return 0;
    return ComparerReelsDuree(A.FValeur, B.FValeur);
}

TComparateur_ TComparerDuree::GetComparateur(TClasseComparerDecl) {
    return [](const void* A, const void* B) {
        return ComparerDurees(*static_cast<const TypeDuree*>(A), *static_cast<const TypeDuree*>(B));
    };
}

bool DureesDifferentes(TypeDuree A, TypeDuree B, int32_t& ACompare) {
    ACompare = TComparerDuree::ComparerDurees(A, B);
    return ACompare != 0;
}
