#pragma once
// Durations: lengths of time that are not counted in grid places, held as a number of days in
// one 64-bit real (an hour is 1/24, a minute 1/1440). Not-a-number means no duration; the two
// infinities are unbounded durations. Stored and transmitted as the real's eight bytes.
//
// Two durations are equal when their bit patterns are identical, or when they differ by at most
// max(min(|a|, |b|) x 1E-12, 1E-12).
//
//     TypeDuree d(1.5);                                     // a day and a half
//     TFormateurDureePourDebogage().DureeEnChaine(d);       // "1.5 soit 1 jour 12 heures"

#include "foundation/rtl/Object.h"
#include "foundation/rtl/TypeInfo.h"

#include <cstdint>

struct TypeDuree {
    double FValeur = 0.0;

    constexpr TypeDuree() = default;
    constexpr explicit TypeDuree(double AValeur) : FValeur(AValeur) {}
    constexpr explicit operator double() const { return FValeur; }

    // The quiet not-a-number with the sign bit set (FFF8000000000000): a failed parse.
    static TypeDuree NonNombre();

    bool EstNAN() const;
    bool EstInfinie() const;
};
TLX_RECORD(TypeDuree, FValeur)

class TComparerDuree {
public:
    TComparerDuree() = delete;
    // 0 for identical bit patterns or values within the tolerance; else -1 or 1.
    static int32_t ComparerDurees(const TypeDuree& A, const TypeDuree& B);
};

// Sets ACompare as ComparerDurees does and answers ACompare <> 0.
bool DureesDifferentes(const TypeDuree& A, const TypeDuree& B, int32_t& ACompare);

// Turns durations into text.
class TCustomFormateurDuree : public TObject {
    TLX_CLASS(TCustomFormateurDuree, TObject)
public:
    virtual String DureeEnChaine(const TypeDuree& ADuree) = 0;
};

// The readable breakdown of traces: "NAN", "+ infini", "- infini", "0", or the real (with "."
// as decimal separator) followed by " soit" and its days, hours, minutes, seconds and
// milliseconds: "1.5 soit 1 jour 12 heures", "-0.5 soit-  12 heures".
class TFormateurDureePourDebogage : public TCustomFormateurDuree {
    TLX_CLASS(TFormateurDureePourDebogage, TCustomFormateurDuree)
public:
    String DureeEnChaine(const TypeDuree& ADuree) override;
};
