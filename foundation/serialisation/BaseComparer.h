#pragma once
// Comparers of values in memory: functions of two value addresses answering -1, 0 or 1. A
// record is compared field by field with the comparer of each field's type (ComparateurChamps.h),
// so a comparer reads exactly the bytes of its type at the addresses it is given, and no more.
//
// A value type names its own comparer through a declarer class (TComparerDecl), whose class
// method GetComparateur hands it over; see SingletonInfosGlobales.h for the declaration.

#include "foundation/rtl/Object.h"

#include <cstdint>

using TComparateur_ = int32_t (*)(const void* A, const void* B);

class TBaseComparer : public TObject {
    TLX_CLASS(TBaseComparer, TObject)
public:
    // Unsigned 8-bit.
    static int32_t ComparerAnsiChar(const void* A, const void* B);
    static int32_t ComparerBoolean(const void* A, const void* B);
    static int32_t ComparerByte(const void* A, const void* B);
    // Unsigned 16-bit.
    static int32_t ComparerChar(const void* A, const void* B);
    static int32_t ComparerWord(const void* A, const void* B);
    // Unsigned 32-bit.
    static int32_t ComparerCardinal(const void* A, const void* B);
    // Signed 32-bit.
    static int32_t ComparerInteger(const void* A, const void* B);
    static int32_t ComparerLongInt(const void* A, const void* B);
    // Signed 64-bit.
    static int32_t ComparerInt64(const void* A, const void* B);
    // Doubles compared exactly (a NaN is equal to anything).
    static int32_t ComparerDate(const void* A, const void* B);
    static int32_t ComparerDouble(const void* A, const void* B);
    // Dates by their month: year x 12 + month.
    static int32_t ComparerMois(const void* A, const void* B);
    // Doubles equal when bit-identical or within max(min(|a|, |b|) x 1E-12, 1E-12).
    static int32_t ComparerReal(const void* A, const void* B);
    // Short strings (a length byte, then that many bytes of the ANSI code page) in the user's
    // locale, case-sensitive or ignoring case. The text is bounded by the length byte.
    static int32_t ComparerShortString(const void* A, const void* B);
    static int32_t ComparerShortTexte(const void* A, const void* B);
    // Strings over their full lengths in the user's locale, case-sensitive or ignoring case.
    static int32_t ComparerString(const void* A, const void* B);
    static int32_t ComparerTexte(const void* A, const void* B);
    // ComparerTexte over compact texts (TexteCompact.h).
    static int32_t ComparerTexteCompact(const void* A, const void* B);
    // Object (or class) references by address, unsigned.
    static int32_t ComparerTObject(const void* A, const void* B);
    // The 16 bytes in memory order, unsigned; the first difference decides.
    static int32_t ComparerTGUID(const void* A, const void* B);
};

class TComparerDecl;
struct TDescripteurComparerDecl;
using TClasseComparerDecl = const TDescripteurComparerDecl*;

// The class reference of a comparer declarer: its virtual class method GetComparateur.
struct TDescripteurComparerDecl : TClassInfo {
    TComparateur_ (*FGetComparateur)(TClasseComparerDecl Self);

    TComparateur_ GetComparateur() const { return FGetComparateur(this); }

    template <class T>
    static constexpr TDescripteurComparerDecl Of(const char16_t* name, const TClassInfo* parent) {
        return {TClassInfo::Of<T>(name, parent), &T::GetComparateur};
    }
};

// Base of the classes that declare a value type's comparer:
//
//     class TComparerDomaine : public TComparerDecl {
//         TLX_CLASS(TComparerDomaine, TComparerDecl)
//     public:
//         static TComparateur_ GetComparateur(TClasseComparerDecl) { return &ComparerDomaine; }
//     };
class TComparerDecl : public TBaseComparer {
public:
    using TDescripteur = TDescripteurComparerDecl;
    TLX_CLASS(TComparerDecl, TBaseComparer)
public:
    // Abstract: raises EAbstractError.
    static TComparateur_ GetComparateur(TClasseComparerDecl Self);
};
