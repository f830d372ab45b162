#include "foundation/math/MethodesMathematique.h"

#include "foundation/rtl/Exceptions.h"
#include "foundation/text/Comparaisons.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>
#include <math.h> // issignaling

namespace {
constexpr int32_t PlusInfini = 2147483647;
constexpr int32_t MoinsInfini = -2147483647;

constexpr const char16_t* SInvalidOp = u"Opération en virgule flottante incorrecte";
constexpr const char16_t* SZeroDivide = u"Division en virgule flottante par zéro";
constexpr const char16_t* SOverflow = u"Débordement de virgule flottante";
constexpr const char16_t* SUnderflow = u"Débordement négatif de virgule flottante";
constexpr const char16_t* SIntOverflow = u"Débordement d'entier";
constexpr const char16_t* SDivByZero = u"Division par zéro";

template <class T, int64_t Infini>
bool Incrementer(T& R, T I) {
    if (R == Infini || R == -Infini) return R == -Infini;
    if (I == Infini || I == -Infini) {
        R = I;
        return I == -Infini;
    }
    const int64_t r = R, i = I; // sums below cannot overflow in 64 bits
    if (r >= 0) {
        R = i >= 0 && r > Infini - i ? T(Infini) : T(r + i);
        return false;
    }
    if (i < 0 && r + i <= -Infini) {
        R = T(-Infini + 1);
        return true;
    }
    R = T(r + i);
    return false;
}

// Reflected table of a CRC: one lookup per byte.
template <class T, T Polynome>
constexpr std::array<T, 256> TableCrc() {
    std::array<T, 256> t{};
    for (uint32_t i = 0; i < 256; ++i) {
        T c = T(i);
        for (int k = 0; k < 8; ++k) c = (c & 1) ? T((c >> 1) ^ Polynome) : T(c >> 1);
        t[i] = c;
    }
    return t;
}
constexpr auto TableCrc16 = TableCrc<uint16_t, 0xA001>();
constexpr auto TableCrc32 = TableCrc<uint32_t, 0xEDB88320>();

template <class T, size_t N>
T AjouterCrc(const std::array<T, N>& ATable, T ACrc, uint8_t AOctet) {
    return T(ATable[(AOctet ^ ACrc) & 0xFF] ^ (ACrc >> 8));
}

int32_t Saturer(double X) {
    if (std::isnan(X)) throw EInvalidOp(SInvalidOp);
    if (X > PlusInfini) return PlusInfini;
    if (X < MoinsInfini) return MoinsInfini;
    return int32_t(X);
}

// The checks stand for the unmasked floating-point exceptions of the conversion: overflow
// when X rounds beyond the largest finite value, underflow when a non-zero X is below the
// smallest normal value (tininess before rounding), invalid operation on a signalling NaN.
template <class T>
T Convertir(long double X) {
    using L = std::numeric_limits<T>;
    if (std::isnan(X)) {
        if (issignaling(X)) throw EInvalidOp(SInvalidOp);
        return L::quiet_NaN();
    }
    if (std::isinf(X)) return T(X);
    // Halfway between the largest value and the next power of two rounds up to infinity.
    const long double seuil = (long double)L::max() + std::ldexp(1.0L, L::max_exponent - L::digits - 1);
    if (std::fabs(X) >= seuil) throw EOverflow(SOverflow);
    if (X != 0 && std::fabs(X) < L::min()) throw EUnderflow(SUnderflow);
    return T(X);
}
} // namespace

bool TMethodesMathematique::IncrementerSansDebordement(int32_t& R, int32_t I) {
    return Incrementer<int32_t, PlusInfini>(R, I);
}

bool TMethodesMathematique::IncrementerSansDebordement(int16_t& R, int16_t I) {
    return Incrementer<int16_t, 32767>(R, I);
}

bool TMethodesMathematique::DebordeSurAjout(int16_t& R, int16_t I) {
    if (I == 32767 || I == -32767) {
        R = I;
        return I == -32767;
    }
    return Incrementer<int16_t, 32767>(R, I);
}

int32_t TMethodesMathematique::ProduitSansDebordement(int32_t A, int32_t B) {
    if (A == 0) return 0;
    const int64_t a = A, b = B;
    if (std::abs(b) < PlusInfini / std::abs(a)) return int32_t(a * b);
    return (A < 0) != (B < 0) ? MoinsInfini : PlusInfini;
}

double TMethodesMathematique::EntierEnReel(int32_t I) {
    if (I == MoinsInfini) return -std::numeric_limits<double>::infinity();
    if (I == PlusInfini) return std::numeric_limits<double>::infinity();
    return I;
}

int32_t TMethodesMathematique::PartieEntiere(double X) {
    if (std::isnan(X)) throw EInvalidOp(SInvalidOp);
    if (X > PlusInfini) return PlusInfini;
    if (X < MoinsInfini) return MoinsInfini;
    const double f = std::floor(X);
    int32_t c;
    ComparerReelsTolerance(f + 1, X, c);
    return int32_t(std::min(c <= 0 ? f + 1 : f, double(PlusInfini)));
}

int32_t TMethodesMathematique::ReelEnEntier(TypeArrondi AMode, double X) {
    switch (AMode) {
    case ArrondiParDefaut:
        return PartieEntiere(X);
    case ArrondiAuPlusProche:
        return PartieEntiere(X + 0.5);
    case ArrondiParExces:
        return -PartieEntiere(-X);
    default:
        return Saturer(std::nearbyint(X)); // the default rounding mode: ties to even
    }
}

int32_t TMethodesMathematique::PourcentageValeur(int32_t V, int32_t M, int32_t D) {
    // Exact in 64 bits: the product of two 32-bit values always fits, so the quotient is
    // truncated from the exact product.
    const int64_t produit = int64_t(V) * M;
    if (D == 0) {
        if (produit == 0) throw EInvalidOp(SInvalidOp);
        throw EZeroDivide(SZeroDivide);
    }
    const int64_t q = produit / D;
    if (q < std::numeric_limits<int32_t>::min() || q > std::numeric_limits<int32_t>::max())
        throw EIntOverflow(SIntOverflow);
    return int32_t(q);
}

int32_t TMethodesMathematique::DivExact(int32_t N, int32_t D) {
    int32_t m, q;
    DivModExact(N, D, m, q);
    return q;
}

void TMethodesMathematique::DivModExact(int32_t N, int32_t D, int32_t& M, int32_t& Q) {
    if (D == 0) throw EDivByZero(SDivByZero);
    if (D == -1 && N == std::numeric_limits<int32_t>::min()) throw EIntOverflow(SIntOverflow);
    Q = N / D;
    M = N % D;
    if (N < 0 && M != 0) {
        --Q;
        M += D;
    }
}

bool TMethodesMathematique::EstNombrePremier(uint32_t N) {
    if (N % 2 == 0) return N == 2;
    for (uint32_t d = 3; d <= N / d; d += 2)
        if (N % d == 0) return false;
    return true;
}

int32_t TMethodesMathematique::CompterElements(const void* AEnsemble, int32_t ATaille) {
    const auto* octets = static_cast<const uint8_t*>(AEnsemble);
    int32_t n = 0;
    for (int32_t i = 0; i < ATaille; ++i) n += std::popcount(octets[i]);
    return n;
}

void TMethodesMathematique::Permuter(int32_t& A, int32_t& B) {
    std::swap(A, B);
}
void TMethodesMathematique::Permuter(uint32_t& A, uint32_t& B) {
    std::swap(A, B);
}

uint16_t TMethodesMathematique::Crc16(const void* ABuffer, size_t ATaille) {
    const auto* octets = static_cast<const uint8_t*>(ABuffer);
    uint16_t crc = 0;
    for (size_t i = 0; i < ATaille; ++i) crc = AjouterCrc(TableCrc16, crc, octets[i]);
    return crc;
}

uint32_t TMethodesMathematique::Crc32(const void* ABuffer, size_t ATaille) {
    const auto* octets = static_cast<const uint8_t*>(ABuffer);
    uint32_t crc = 0;
    for (size_t i = 0; i < ATaille; ++i) crc = AjouterCrc(TableCrc32, crc, octets[i]);
    return crc;
}

uint32_t TMethodesMathematique::Crc32(StringView S) {
    uint32_t crc = 0;
    for (char16_t c : S) {
        crc = AjouterCrc(TableCrc32, crc, uint8_t(c & 0xFF));
        crc = AjouterCrc(TableCrc32, crc, uint8_t(c >> 8));
    }
    return crc;
}

bool DansIntervalle(uint32_t A, uint32_t B, uint32_t L) {
    return L == 0 || A - B <= L;
}

float EnReelSimple(long double X) {
    return Convertir<float>(X);
}
double EnReelDouble(long double X) {
    return Convertir<double>(X);
}
