#pragma once
// Saturating arithmetic, rounding modes and checksums.
//
// The saturating operations take the largest values for infinities: in 32-bit arithmetic
// 2147483647 is plus infinity and -2147483647 (not -2147483648) minus infinity; in 16-bit
// arithmetic 32767 and -32767.

#include "foundation/rtl/String.h"
#include "foundation/rtl/TypeInfo.h"

#include <cstddef>
#include <cstdint>

enum TypeArrondi : uint8_t { ArrondiParDefaut, ArrondiAuPlusProche, ArrondiParExces };
TLX_ENUM(TypeArrondi, ArrondiParDefaut, ArrondiAuPlusProche, ArrondiParExces)

enum TypeMinOuMax : uint8_t { MM_ValMin, MM_ValMax };
TLX_ENUM(TypeMinOuMax, MM_ValMin, MM_ValMax)

class TMethodesMathematique {
public:
    TMethodesMathematique() = delete;

    // R += I with infinities absorbing; a finite sum beyond the largest value becomes plus
    // infinity, one at or below minus infinity becomes -2147483646 (the lowest finite value).
    // Answers True when R is, or was pushed to, the negative end.
    static bool IncrementerSansDebordement(int32_t& R, int32_t I);
    static bool IncrementerSansDebordement(int16_t& R, int16_t I);
    // The 32-bit increment inline, without its answer, for inner loops where the call would
    // cost more than the sum.
    static void AjouterSansDebordement(int32_t& R, int32_t I) {
        constexpr int64_t infini = 2147483647;
        if (R == infini || R == -infini) return;
        if (I == infini || I == -infini) {
            R = I;
            return;
        }
        const int64_t r = R, i = I;
        if (r >= 0)
            R = i >= 0 && r > infini - i ? int32_t(infini) : int32_t(r + i);
        else
            R = i < 0 && r + i <= -infini ? int32_t(-infini + 1) : int32_t(r + i);
    }
    // As the 16-bit increment, except that an infinite I is stored in R even when R is infinite.
    static bool DebordeSurAjout(int16_t& R, int16_t I);
    static int32_t ProduitSansDebordement(int32_t A, int32_t B);
    // The infinities become the real infinities.
    static double EntierEnReel(int32_t I);

    // The integer part of X (toward minus infinity), where a value within the standard
    // tolerance below an integer counts as that integer; saturates at the infinities.
    // A NaN raises EInvalidOp.
    static int32_t PartieEntiere(double X);
    // Any mode other than the three: X rounded to nearest, ties to even.
    static int32_t ReelEnEntier(TypeArrondi AMode, double X);

    // V * M / D truncated toward zero. D = 0 raises EZeroDivide (EInvalidOp for 0 / 0); a
    // quotient outside 32 bits raises EIntOverflow.
    static int32_t PourcentageValeur(int32_t V, int32_t M, int32_t D);
    // N div D, minus 1 when N is negative and not a multiple of D (the floor for D > 0).
    // D = 0 raises EDivByZero.
    static int32_t DivExact(int32_t N, int32_t D);
    // Q as DivExact; M = N mod D, plus D when N is negative and not a multiple of D.
    static void DivModExact(int32_t N, int32_t D, int32_t& M, int32_t& Q);
    // 1 counts as prime.
    static bool EstNombrePremier(uint32_t N);
    // Number of bits set in the ATaille bytes of a set's memory image.
    static int32_t CompterElements(const void* AEnsemble, int32_t ATaille);
    static void Permuter(int32_t& A, int32_t& B);
    static void Permuter(uint32_t& A, uint32_t& B);

    // CRC-16/ARC: reflected 0x8005, initial value 0, no final exclusive-or.
    static uint16_t Crc16(const void* ABuffer, size_t ATaille);
    // Reflected 0x04C11DB7, initial value 0 and no final exclusive-or (unlike the usual
    // CRC-32): "123456789" gives 0x2DFD2D88.
    static uint32_t Crc32(const void* ABuffer, size_t ATaille);
    // Of the text's UTF-16 little-endian bytes.
    static uint32_t Crc32(StringView S);
};

// True when L is 0 (no limit) or when A - B, modulo 2^32, does not exceed L.
bool DansIntervalle(uint32_t A, uint32_t B, uint32_t L);

// Conversions that fail rather than adjust a value the smaller format cannot hold: beyond its
// largest finite value EOverflow, a non-zero value below its smallest normal one EUnderflow,
// a signalling NaN EInvalidOp. Infinities and quiet NaNs pass.
float EnReelSimple(long double X);
double EnReelDouble(long double X);
