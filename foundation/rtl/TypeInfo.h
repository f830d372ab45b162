#pragma once
// Run-time type information of values, the original's PTypeInfo: what the formatters'
// typed Write/Read need to know of a type. TypeInfo<T>() answers it for the built-in
// types, for enumerations declared with TLX_ENUM, for TSet and for std::vector (the
// original's dynamic arrays).
//
// An enumeration declares its bounds once, after its definition, at global scope:
//
//     enum TypeArrondi : uint8_t { ArrondiParDefaut, ArrondiAuPlusProche, ArrondiParExces };
//     TLX_ENUM(TypeArrondi, ArrondiParDefaut, ArrondiParExces)
//
// Enumerations keep the original's ordinal size: uint8_t up to 256 values. As in the
// original, an enumeration whose values are all positive has an unsigned ordinal type,
// whatever the signedness of its C++ underlying type.
//
// A class reference (TClass) has the kind tkClass: the formatters write it as its class.

#include "foundation/rtl/String.h"

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

enum TTypeKind : uint8_t {
    tkUnknown, tkInteger, tkChar, tkEnumeration, tkFloat, tkString, tkSet, tkClass, tkMethod, tkWChar,
    tkLString, tkWString, tkVariant, tkArray, tkRecord, tkInterface, tkInt64, tkDynArray, tkUString,
    tkClassRef, tkPointer, tkProcedure
};
enum TOrdType : uint8_t { otSByte, otUByte, otSWord, otUWord, otSLong, otULong };
enum TFloatType : uint8_t { ftSingle, ftDouble, ftExtended, ftComp, ftCurr };

// The run-time library's spelling of a kind ("tkRecord").
const char16_t* TypeKindName(TTypeKind AKind);

struct TTypeInfo {
    TTypeKind Kind;
    const char16_t* Name;
    size_t Size; // bytes of a value in memory
    // Ordinals (integers, enumerations, characters, subranges) and the elements of sets.
    TOrdType OrdType = otSLong;
    int64_t MinValue = 0;
    int64_t MaxValue = 0;
    // Reals.
    TFloatType FloatType = ftDouble;
    // Sets: the element type.
    const TTypeInfo* CompType = nullptr;
    // Dynamic arrays: the element type (null when it has none) and access to the array.
    const TTypeInfo* ElType = nullptr;
    size_t ElSize = 0;
    size_t (*Length)(const void* AArray) = nullptr;
    void (*SetLength)(void* AArray, size_t ALength) = nullptr;
    void* (*Element)(void* AArray, size_t AIndex) = nullptr;
};

// Bounds and name of an enumeration; specialised by TLX_ENUM.
template <class E>
struct TEnumInfo;

#define TLX_ENUM(Type, First, Last)                                                                           \
    template <>                                                                                               \
    struct TEnumInfo<Type> {                                                                                  \
        static constexpr Type Min = First;                                                                    \
        static constexpr Type Max = Last;                                                                     \
        static constexpr const char16_t* Name = u"" #Type;                                                    \
    };

template <class E>
concept EnumDeclaree = std::is_enum_v<E> && requires { TEnumInfo<E>::Max; };

template <class T>
struct TTypeInfoOf; // specialised below and by TSet

namespace detail {
template <class T, bool s = std::is_signed_v<T>>
constexpr TOrdType OrdTypeOf() {
    if constexpr (sizeof(T) == 1) return s ? otSByte : otUByte;
    else if constexpr (sizeof(T) == 2) return s ? otSWord : otUWord;
    else return s ? otSLong : otULong;
}
template <class T>
constexpr TTypeInfo Ordinal(TTypeKind k, const char16_t* name, int64_t lo, int64_t hi) {
    TTypeInfo t{k, name, sizeof(T)};
    t.OrdType = OrdTypeOf<T>();
    t.MinValue = lo;
    t.MaxValue = hi;
    return t;
}
template <class T>
constexpr TTypeInfo Real(const char16_t* name, TFloatType ft) {
    TTypeInfo t{tkFloat, name, sizeof(T)};
    t.FloatType = ft;
    return t;
}
} // namespace detail

#define TLX_TYPEINFO(T, ...)                                                                                  \
    template <>                                                                                               \
    struct TTypeInfoOf<T> {                                                                                   \
        static constexpr TTypeInfo Info = __VA_ARGS__;                                                        \
    };
TLX_TYPEINFO(int8_t, detail::Ordinal<int8_t>(tkInteger, u"ShortInt", -128, 127))
TLX_TYPEINFO(uint8_t, detail::Ordinal<uint8_t>(tkInteger, u"Byte", 0, 255))
TLX_TYPEINFO(int16_t, detail::Ordinal<int16_t>(tkInteger, u"SmallInt", -32768, 32767))
TLX_TYPEINFO(uint16_t, detail::Ordinal<uint16_t>(tkInteger, u"Word", 0, 65535))
TLX_TYPEINFO(int32_t, detail::Ordinal<int32_t>(tkInteger, u"Integer", INT32_MIN, INT32_MAX))
TLX_TYPEINFO(uint32_t, detail::Ordinal<uint32_t>(tkInteger, u"Cardinal", 0, UINT32_MAX))
TLX_TYPEINFO(int64_t, detail::Ordinal<int64_t>(tkInt64, u"Int64", INT64_MIN, INT64_MAX))
TLX_TYPEINFO(uint64_t, detail::Ordinal<uint64_t>(tkInt64, u"UInt64", 0, INT64_MAX))
TLX_TYPEINFO(bool, detail::Ordinal<uint8_t>(tkEnumeration, u"Boolean", 0, 1))
TLX_TYPEINFO(char16_t, detail::Ordinal<uint16_t>(tkWChar, u"Char", 0, 65535))
TLX_TYPEINFO(float, detail::Real<float>(u"Single", ftSingle))
TLX_TYPEINFO(double, detail::Real<double>(u"Double", ftDouble))
TLX_TYPEINFO(long double, detail::Real<long double>(u"Extended", ftExtended))
TLX_TYPEINFO(String, TTypeInfo{tkUString, u"string", sizeof(String)})

template <EnumDeclaree E>
struct TTypeInfoOf<E> {
    static constexpr TTypeInfo MakeInfo() {
        using U = std::underlying_type_t<E>;
        constexpr int64_t lo = int64_t(TEnumInfo<E>::Min), hi = int64_t(TEnumInfo<E>::Max);
        TTypeInfo t = detail::Ordinal<U>(tkEnumeration, TEnumInfo<E>::Name, lo, hi);
        t.OrdType = detail::OrdTypeOf<U, (lo < 0)>();
        return t;
    }
    static constexpr TTypeInfo Info = MakeInfo();
};

struct TClassInfo;
TLX_TYPEINFO(const TClassInfo*, TTypeInfo{tkClass, u"TClass", sizeof(const TClassInfo*)})

template <class T>
struct TTypeInfoOf<std::vector<T>> {
    static_assert(!std::is_same_v<T, bool>, "std::vector<bool> has no addressable elements");
    static constexpr TTypeInfo MakeInfo() {
        TTypeInfo t{tkDynArray, u"TArray", sizeof(std::vector<T>)};
        if constexpr (requires { TTypeInfoOf<T>::Info; }) t.ElType = &TTypeInfoOf<T>::Info;
        t.ElSize = sizeof(T);
        t.Length = [](const void* a) { return static_cast<const std::vector<T>*>(a)->size(); };
        t.SetLength = [](void* a, size_t n) { static_cast<std::vector<T>*>(a)->resize(n); };
        t.Element = [](void* a, size_t i) -> void* { return &(*static_cast<std::vector<T>*>(a))[i]; };
        return t;
    }
    static constexpr TTypeInfo Info = MakeInfo();
};

template <class T>
concept AvecTypeInfo = requires { TTypeInfoOf<T>::Info; };

template <AvecTypeInfo T>
constexpr const TTypeInfo* TypeInfo() { return &TTypeInfoOf<T>::Info; }
