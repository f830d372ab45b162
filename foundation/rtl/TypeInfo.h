#pragma once
// Run-time type information of values (PTypeInfo): what the formatters' typed Write/Read
// need to know of a type. TypeInfo<T>() answers it for the built-in types, for enumerations
// declared with TLX_ENUM, for TSet and for std::vector (dynamic arrays).
//
// An enumeration lists its values once more, in order, after its definition, at global
// scope; that gives its bounds, its name and the names of its values (GetEnumName):
//
//     enum TypeArrondi : uint8_t { ArrondiParDefaut, ArrondiAuPlusProche, ArrondiParExces };
//     TLX_ENUM(TypeArrondi, ArrondiParDefaut, ArrondiAuPlusProche, ArrondiParExces)
//
// An enumeration whose value names would clash with another's at global scope is scoped
// (enum class) and lists its values qualified; the names kept are the unqualified ones:
//
//     enum class TypeGenreNotation : uint8_t { Aucun, Trimestrielle, ... };
//     TLX_ENUM(TypeGenreNotation, TypeGenreNotation::Aucun, TypeGenreNotation::Trimestrielle, ...)
//
// A record (a table row, a stored row, a wire header) lists its fields, in declaration order,
// after its definition; each field's type must have type information itself:
//
//     struct TypeInfosRecuperees { TDateTime Date; String Source; };
//     TLX_RECORD(TypeInfosRecuperees, Date, Source)
//
// Static arrays are C arrays (`uint8_t D4[8]`, indices 0..N-1) or TTableauIndexe<E, T>,
// arrays indexed by an enumeration.
//
// The ordinal size of an enumeration follows from its number of values: uint8_t up to 256
// values. An enumeration whose values are all positive has an unsigned ordinal type,
// whatever the signedness of its C++ underlying type.
//
// A class reference (TClass) has the kind tkClass: the formatters write it as its class.

#include "foundation/rtl/String.h"

#include <cstddef>
#include <cstdint>
#include <iterator>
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

struct TTypeInfo;

// One field of a record: its name, its place from the start of the record, its type.
struct TChampInfo {
    const char16_t* Nom;
    size_t Offset;
    const TTypeInfo* Type;
};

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
    // Enumerations: the names of the values from MinValue to MaxValue, comma-separated.
    const char16_t* NomsValeurs = nullptr;
    // Sets: the element type.
    const TTypeInfo* CompType = nullptr;
    // Static and dynamic arrays: the element type (null when it has none). Static arrays:
    // ElCount elements, indexed by IndexType when an enumeration indexes them.
    const TTypeInfo* ElType = nullptr;
    size_t ElSize = 0;
    size_t ElCount = 0;
    const TTypeInfo* IndexType = nullptr;
    // Records: the fields in declaration order.
    const TChampInfo* Champs = nullptr;
    size_t NbChamps = 0;
    // Dynamic arrays: access to the array.
    size_t (*Length)(const void* AArray) = nullptr;
    void (*SetLength)(void* AArray, size_t ALength) = nullptr;
    void* (*Element)(void* AArray, size_t AIndex) = nullptr;
};

// Bounds and names of an enumeration; specialised by TLX_ENUM.
template <class E>
struct TEnumInfo;

namespace detail {
template <class E, size_t N>
constexpr bool ValeursConsecutives(const E (&v)[N]) {
    for (size_t i = 1; i < N; ++i)
        if (int64_t(v[i]) != int64_t(v[0]) + int64_t(i)) return false;
    return true;
}
} // namespace detail

#define TLX_ENUM(Type, ...)                                                                                   \
    template <>                                                                                               \
    struct TEnumInfo<Type> {                                                                                  \
        static constexpr Type Valeurs[] = {__VA_ARGS__};                                                      \
        static constexpr Type Min = Valeurs[0];                                                               \
        static constexpr Type Max = Valeurs[std::size(Valeurs) - 1];                                          \
        static constexpr const char16_t* Name = u"" #Type;                                                    \
        static constexpr const char16_t* Noms = u"" #__VA_ARGS__;                                             \
        static_assert(detail::ValeursConsecutives(Valeurs), "TLX_ENUM lists every value of " #Type " in order"); \
    };

// An enumeration whose values are not consecutive (explicit ordinals) has bounds only: no
// names are kept for its values.
#define TLX_ENUM_BORNES(Type, First, Last)                                                                    \
    template <>                                                                                               \
    struct TEnumInfo<Type> {                                                                                  \
        static constexpr Type Min = First;                                                                    \
        static constexpr Type Max = Last;                                                                     \
        static constexpr const char16_t* Name = u"" #Type;                                                    \
        static constexpr const char16_t* Noms = nullptr;                                                      \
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
TLX_TYPEINFO(char, detail::Ordinal<uint8_t>(tkChar, u"AnsiChar", 0, 255)) // one byte of the ANSI code page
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
        t.NomsValeurs = TEnumInfo<E>::Noms;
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

// The name of an enumeration's value ("ArrondiParDefaut"); empty outside the type's range.
String GetEnumName(const TTypeInfo* AType, int64_t AValeur);
// The value of a name, without regard to case; -1 when the type has no such value.
int64_t GetEnumValue(const TTypeInfo* AType, StringView ANom);
template <EnumDeclaree E>
String GetEnumName(E AValeur) { return GetEnumName(TypeInfo<E>(), int64_t(AValeur)); }

// Static arrays.
template <class T, size_t N>
struct TTypeInfoOf<T[N]> {
    static constexpr TTypeInfo MakeInfo() {
        TTypeInfo t{tkArray, u"array", sizeof(T[N])};
        t.ElType = TypeInfo<T>();
        t.ElSize = sizeof(T);
        t.ElCount = N;
        t.MaxValue = int64_t(N) - 1;
        return t;
    }
    static constexpr TTypeInfo Info = MakeInfo();
};

// An array indexed by the enumeration E: one element per value of E.
template <EnumDeclaree E, class T>
struct TTableauIndexe {
    static constexpr size_t Taille = size_t(int64_t(TEnumInfo<E>::Max) - int64_t(TEnumInfo<E>::Min) + 1);
    T Elements[Taille];

    constexpr T& operator[](E AIndex) { return Elements[size_t(int64_t(AIndex) - int64_t(TEnumInfo<E>::Min))]; }
    constexpr const T& operator[](E AIndex) const {
        return Elements[size_t(int64_t(AIndex) - int64_t(TEnumInfo<E>::Min))];
    }
    constexpr T* begin() { return Elements; }
    constexpr T* end() { return Elements + Taille; }
    constexpr const T* begin() const { return Elements; }
    constexpr const T* end() const { return Elements + Taille; }
    // Constexpr whenever the elements compare in constant expressions.
    bool operator==(const TTableauIndexe&) const = default;
};

template <EnumDeclaree E, class T>
struct TTypeInfoOf<TTableauIndexe<E, T>> {
    static constexpr TTypeInfo MakeInfo() {
        TTypeInfo t = TTypeInfoOf<T[TTableauIndexe<E, T>::Taille]>::Info;
        t.IndexType = TypeInfo<E>();
        t.MinValue = int64_t(TEnumInfo<E>::Min);
        t.MaxValue = int64_t(TEnumInfo<E>::Max);
        return t;
    }
    static constexpr TTypeInfo Info = MakeInfo();
};

// Records.
namespace detail {
template <size_t N>
constexpr TTypeInfo Enregistrement(const char16_t* ANom, size_t ATaille, const TChampInfo (&AChamps)[N]) {
    TTypeInfo t{tkRecord, ANom, ATaille};
    t.Champs = AChamps;
    t.NbChamps = N;
    return t;
}
} // namespace detail

#define TLX_RECORD(Type, ...)                                                                                 \
    template <>                                                                                               \
    struct TTypeInfoOf<Type> {                                                                                \
        static constexpr TChampInfo Champs[] = {TLX_POUR_CHAQUE(TLX_RECORD_CHAMP_, Type, __VA_ARGS__)};       \
        static constexpr TTypeInfo Info = detail::Enregistrement(u"" #Type, sizeof(Type), Champs);             \
    };
#define TLX_RECORD_CHAMP_(Type, Champ) TChampInfo{u"" #Champ, offsetof(Type, Champ), TypeInfo<decltype(Type::Champ)>()},

// TLX_POUR_CHAQUE(M, a, x1, x2, ...) expands to M(a, x1) M(a, x2) ... (up to 256 items).
#define TLX_PARENTHESES_ ()
#define TLX_DEPLIER_(...) TLX_DEPLIER4_(TLX_DEPLIER4_(TLX_DEPLIER4_(TLX_DEPLIER4_(__VA_ARGS__))))
#define TLX_DEPLIER4_(...) TLX_DEPLIER3_(TLX_DEPLIER3_(TLX_DEPLIER3_(TLX_DEPLIER3_(__VA_ARGS__))))
#define TLX_DEPLIER3_(...) TLX_DEPLIER2_(TLX_DEPLIER2_(TLX_DEPLIER2_(TLX_DEPLIER2_(__VA_ARGS__))))
#define TLX_DEPLIER2_(...) TLX_DEPLIER1_(TLX_DEPLIER1_(TLX_DEPLIER1_(TLX_DEPLIER1_(__VA_ARGS__))))
#define TLX_DEPLIER1_(...) __VA_ARGS__
#define TLX_POUR_CHAQUE(M, a, ...) __VA_OPT__(TLX_DEPLIER_(TLX_POUR_CHAQUE_AIDE_(M, a, __VA_ARGS__)))
#define TLX_POUR_CHAQUE_AIDE_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_POUR_CHAQUE_ENCORE_ TLX_PARENTHESES_(M, a, __VA_ARGS__))
#define TLX_POUR_CHAQUE_ENCORE_() TLX_POUR_CHAQUE_AIDE_
