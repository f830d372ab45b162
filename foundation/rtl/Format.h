#pragma once
// Format: "%" ["index:"] ["-"] [width] ["." precision] type, where type is one of d u e f g
// n m p s x (either case), index, width and precision may be "*" (taken from the next
// argument), and "%%" is a percent sign. Numbers use the process's format settings. A
// directive that does not match its argument raises EConvertError, and so do widths and
// precisions that add up to more than 1,048,576 characters in one format.
//
//     Format(u"%s : %d élève(s)", ANom, ANombre)
//     Format(u"%0:s-%0:s %1:5.2f", ACode, AValeur)

#include "foundation/rtl/String.h"

#include <cstddef>
#include <initializer_list>
#include <type_traits>

// One argument of Format.
struct TVarRec {
    enum Kind : uint8_t { vtInteger, vtInt64, vtUInt64, vtExtended, vtString, vtChar, vtBoolean, vtPointer };
    Kind VType;
    union {
        int64_t VInt;
        uint64_t VUInt;
        double VExtended;
        char16_t VChar;
        bool VBoolean;
        const void* VPointer;
    };
    StringView VString;

    TVarRec(bool v) : VType(vtBoolean), VBoolean(v) {}
    TVarRec(char16_t v) : VType(vtChar), VChar(v) {}
    TVarRec(float v) : VType(vtExtended), VExtended(v) {}
    TVarRec(double v) : VType(vtExtended), VExtended(v) {}
    TVarRec(long double v) : VType(vtExtended), VExtended(double(v)) {}
    TVarRec(const String& v) : VType(vtString), VInt(0), VString(v) {}
    TVarRec(StringView v) : VType(vtString), VInt(0), VString(v) {}
    TVarRec(const char16_t* v) : VType(vtString), VInt(0), VString(v ? StringView(v) : StringView()) {}
    TVarRec(const void* v) : VType(vtPointer), VPointer(v) {}
    template <class I, std::enable_if_t<std::is_integral_v<I> && !std::is_same_v<I, bool> &&
                                            !std::is_same_v<I, char16_t> && !std::is_same_v<I, char>,
                                        int> = 0>
    TVarRec(I v) {
        if constexpr (sizeof(I) <= 4) {
            VType = vtInteger; // 32-bit: "%x" of -1 is FFFFFFFF
            VInt = std::is_signed_v<I> ? int64_t(v) : int64_t(uint32_t(v));
        } else if constexpr (std::is_signed_v<I>) {
            VType = vtInt64;
            VInt = int64_t(v);
        } else {
            VType = vtUInt64;
            VUInt = uint64_t(v);
        }
    }
    template <class E, std::enable_if_t<std::is_enum_v<E>, int> = 0>
    TVarRec(E v) : TVarRec(std::underlying_type_t<E>(v)) {}
};

String FormatV(StringView AFormat, const TVarRec* AArgs, size_t ACount);

inline String Format(StringView AFormat, std::initializer_list<TVarRec> AArgs) {
    return FormatV(AFormat, AArgs.begin(), AArgs.size());
}

template <class... A>
String Format(StringView AFormat, const A&... AArgs) {
    const TVarRec args[] = {TVarRec(AArgs)..., TVarRec(false)};
    return FormatV(AFormat, args, sizeof...(A));
}

// FloatToStr (15 significant digits, general format) and FloatToStrF.
enum TFloatFormat : uint8_t { ffGeneral, ffExponent, ffFixed, ffNumber, ffCurrency };
String FloatToStr(double AValue);
String FloatToStrF(double AValue, TFloatFormat AFormat, int APrecision, int ADigits);
bool TryStrToFloat(StringView s, double& v); // with the decimal separator of the settings, blanks around ignored
// The whole text as a real: one sign at most, digits with one decimal point, an exponent. Every
// character of ASeparateurs stands for the point and a "." not among them makes no real; blanks
// make no real either. False (v unchanged) for any other text and for a value out of range.
bool TryStrToFloat(StringView s, StringView ASeparateurs, double& v);
double StrToFloat(StringView s);              // EConvertError when malformed
