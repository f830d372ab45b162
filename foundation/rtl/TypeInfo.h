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
    // Shared records (tkRecordPartage, RecordPartage.h; ElType the record's type): the record a
    // handle stands for; the handle set to the record at AValeur; a buffer of the record type
    // the calling thread keeps for reading one, holding the handle's record when AHandle is not
    // null (its fields otherwise as the thread's last read left them).
    const void* (*ValeurPartagee)(const void* AHandle) = nullptr;
    void (*AffecterPartage)(void* AHandle, const void* AValeur) = nullptr;
    void* (*TamponPartage)(const void* AHandle) = nullptr;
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
// A chain of distinct macros, expanded in one pass: a loop that rescans its whole output a
// fixed number of times (256 scans for a record of any size) made preprocessing a fifth of the
// compile time of a unit that includes many table headers.
#define TLX_POUR_CHAQUE(M, a, ...) __VA_OPT__(TLX_PC_1_(M, a, __VA_ARGS__))
#define TLX_PC_1_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_2_(M, a, __VA_ARGS__))
#define TLX_PC_2_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_3_(M, a, __VA_ARGS__))
#define TLX_PC_3_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_4_(M, a, __VA_ARGS__))
#define TLX_PC_4_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_5_(M, a, __VA_ARGS__))
#define TLX_PC_5_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_6_(M, a, __VA_ARGS__))
#define TLX_PC_6_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_7_(M, a, __VA_ARGS__))
#define TLX_PC_7_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_8_(M, a, __VA_ARGS__))
#define TLX_PC_8_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_9_(M, a, __VA_ARGS__))
#define TLX_PC_9_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_10_(M, a, __VA_ARGS__))
#define TLX_PC_10_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_11_(M, a, __VA_ARGS__))
#define TLX_PC_11_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_12_(M, a, __VA_ARGS__))
#define TLX_PC_12_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_13_(M, a, __VA_ARGS__))
#define TLX_PC_13_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_14_(M, a, __VA_ARGS__))
#define TLX_PC_14_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_15_(M, a, __VA_ARGS__))
#define TLX_PC_15_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_16_(M, a, __VA_ARGS__))
#define TLX_PC_16_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_17_(M, a, __VA_ARGS__))
#define TLX_PC_17_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_18_(M, a, __VA_ARGS__))
#define TLX_PC_18_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_19_(M, a, __VA_ARGS__))
#define TLX_PC_19_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_20_(M, a, __VA_ARGS__))
#define TLX_PC_20_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_21_(M, a, __VA_ARGS__))
#define TLX_PC_21_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_22_(M, a, __VA_ARGS__))
#define TLX_PC_22_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_23_(M, a, __VA_ARGS__))
#define TLX_PC_23_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_24_(M, a, __VA_ARGS__))
#define TLX_PC_24_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_25_(M, a, __VA_ARGS__))
#define TLX_PC_25_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_26_(M, a, __VA_ARGS__))
#define TLX_PC_26_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_27_(M, a, __VA_ARGS__))
#define TLX_PC_27_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_28_(M, a, __VA_ARGS__))
#define TLX_PC_28_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_29_(M, a, __VA_ARGS__))
#define TLX_PC_29_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_30_(M, a, __VA_ARGS__))
#define TLX_PC_30_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_31_(M, a, __VA_ARGS__))
#define TLX_PC_31_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_32_(M, a, __VA_ARGS__))
#define TLX_PC_32_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_33_(M, a, __VA_ARGS__))
#define TLX_PC_33_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_34_(M, a, __VA_ARGS__))
#define TLX_PC_34_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_35_(M, a, __VA_ARGS__))
#define TLX_PC_35_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_36_(M, a, __VA_ARGS__))
#define TLX_PC_36_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_37_(M, a, __VA_ARGS__))
#define TLX_PC_37_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_38_(M, a, __VA_ARGS__))
#define TLX_PC_38_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_39_(M, a, __VA_ARGS__))
#define TLX_PC_39_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_40_(M, a, __VA_ARGS__))
#define TLX_PC_40_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_41_(M, a, __VA_ARGS__))
#define TLX_PC_41_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_42_(M, a, __VA_ARGS__))
#define TLX_PC_42_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_43_(M, a, __VA_ARGS__))
#define TLX_PC_43_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_44_(M, a, __VA_ARGS__))
#define TLX_PC_44_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_45_(M, a, __VA_ARGS__))
#define TLX_PC_45_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_46_(M, a, __VA_ARGS__))
#define TLX_PC_46_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_47_(M, a, __VA_ARGS__))
#define TLX_PC_47_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_48_(M, a, __VA_ARGS__))
#define TLX_PC_48_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_49_(M, a, __VA_ARGS__))
#define TLX_PC_49_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_50_(M, a, __VA_ARGS__))
#define TLX_PC_50_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_51_(M, a, __VA_ARGS__))
#define TLX_PC_51_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_52_(M, a, __VA_ARGS__))
#define TLX_PC_52_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_53_(M, a, __VA_ARGS__))
#define TLX_PC_53_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_54_(M, a, __VA_ARGS__))
#define TLX_PC_54_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_55_(M, a, __VA_ARGS__))
#define TLX_PC_55_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_56_(M, a, __VA_ARGS__))
#define TLX_PC_56_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_57_(M, a, __VA_ARGS__))
#define TLX_PC_57_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_58_(M, a, __VA_ARGS__))
#define TLX_PC_58_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_59_(M, a, __VA_ARGS__))
#define TLX_PC_59_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_60_(M, a, __VA_ARGS__))
#define TLX_PC_60_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_61_(M, a, __VA_ARGS__))
#define TLX_PC_61_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_62_(M, a, __VA_ARGS__))
#define TLX_PC_62_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_63_(M, a, __VA_ARGS__))
#define TLX_PC_63_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_64_(M, a, __VA_ARGS__))
#define TLX_PC_64_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_65_(M, a, __VA_ARGS__))
#define TLX_PC_65_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_66_(M, a, __VA_ARGS__))
#define TLX_PC_66_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_67_(M, a, __VA_ARGS__))
#define TLX_PC_67_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_68_(M, a, __VA_ARGS__))
#define TLX_PC_68_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_69_(M, a, __VA_ARGS__))
#define TLX_PC_69_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_70_(M, a, __VA_ARGS__))
#define TLX_PC_70_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_71_(M, a, __VA_ARGS__))
#define TLX_PC_71_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_72_(M, a, __VA_ARGS__))
#define TLX_PC_72_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_73_(M, a, __VA_ARGS__))
#define TLX_PC_73_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_74_(M, a, __VA_ARGS__))
#define TLX_PC_74_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_75_(M, a, __VA_ARGS__))
#define TLX_PC_75_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_76_(M, a, __VA_ARGS__))
#define TLX_PC_76_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_77_(M, a, __VA_ARGS__))
#define TLX_PC_77_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_78_(M, a, __VA_ARGS__))
#define TLX_PC_78_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_79_(M, a, __VA_ARGS__))
#define TLX_PC_79_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_80_(M, a, __VA_ARGS__))
#define TLX_PC_80_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_81_(M, a, __VA_ARGS__))
#define TLX_PC_81_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_82_(M, a, __VA_ARGS__))
#define TLX_PC_82_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_83_(M, a, __VA_ARGS__))
#define TLX_PC_83_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_84_(M, a, __VA_ARGS__))
#define TLX_PC_84_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_85_(M, a, __VA_ARGS__))
#define TLX_PC_85_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_86_(M, a, __VA_ARGS__))
#define TLX_PC_86_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_87_(M, a, __VA_ARGS__))
#define TLX_PC_87_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_88_(M, a, __VA_ARGS__))
#define TLX_PC_88_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_89_(M, a, __VA_ARGS__))
#define TLX_PC_89_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_90_(M, a, __VA_ARGS__))
#define TLX_PC_90_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_91_(M, a, __VA_ARGS__))
#define TLX_PC_91_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_92_(M, a, __VA_ARGS__))
#define TLX_PC_92_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_93_(M, a, __VA_ARGS__))
#define TLX_PC_93_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_94_(M, a, __VA_ARGS__))
#define TLX_PC_94_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_95_(M, a, __VA_ARGS__))
#define TLX_PC_95_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_96_(M, a, __VA_ARGS__))
#define TLX_PC_96_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_97_(M, a, __VA_ARGS__))
#define TLX_PC_97_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_98_(M, a, __VA_ARGS__))
#define TLX_PC_98_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_99_(M, a, __VA_ARGS__))
#define TLX_PC_99_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_100_(M, a, __VA_ARGS__))
#define TLX_PC_100_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_101_(M, a, __VA_ARGS__))
#define TLX_PC_101_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_102_(M, a, __VA_ARGS__))
#define TLX_PC_102_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_103_(M, a, __VA_ARGS__))
#define TLX_PC_103_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_104_(M, a, __VA_ARGS__))
#define TLX_PC_104_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_105_(M, a, __VA_ARGS__))
#define TLX_PC_105_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_106_(M, a, __VA_ARGS__))
#define TLX_PC_106_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_107_(M, a, __VA_ARGS__))
#define TLX_PC_107_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_108_(M, a, __VA_ARGS__))
#define TLX_PC_108_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_109_(M, a, __VA_ARGS__))
#define TLX_PC_109_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_110_(M, a, __VA_ARGS__))
#define TLX_PC_110_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_111_(M, a, __VA_ARGS__))
#define TLX_PC_111_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_112_(M, a, __VA_ARGS__))
#define TLX_PC_112_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_113_(M, a, __VA_ARGS__))
#define TLX_PC_113_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_114_(M, a, __VA_ARGS__))
#define TLX_PC_114_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_115_(M, a, __VA_ARGS__))
#define TLX_PC_115_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_116_(M, a, __VA_ARGS__))
#define TLX_PC_116_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_117_(M, a, __VA_ARGS__))
#define TLX_PC_117_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_118_(M, a, __VA_ARGS__))
#define TLX_PC_118_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_119_(M, a, __VA_ARGS__))
#define TLX_PC_119_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_120_(M, a, __VA_ARGS__))
#define TLX_PC_120_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_121_(M, a, __VA_ARGS__))
#define TLX_PC_121_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_122_(M, a, __VA_ARGS__))
#define TLX_PC_122_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_123_(M, a, __VA_ARGS__))
#define TLX_PC_123_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_124_(M, a, __VA_ARGS__))
#define TLX_PC_124_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_125_(M, a, __VA_ARGS__))
#define TLX_PC_125_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_126_(M, a, __VA_ARGS__))
#define TLX_PC_126_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_127_(M, a, __VA_ARGS__))
#define TLX_PC_127_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_128_(M, a, __VA_ARGS__))
#define TLX_PC_128_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_129_(M, a, __VA_ARGS__))
#define TLX_PC_129_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_130_(M, a, __VA_ARGS__))
#define TLX_PC_130_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_131_(M, a, __VA_ARGS__))
#define TLX_PC_131_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_132_(M, a, __VA_ARGS__))
#define TLX_PC_132_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_133_(M, a, __VA_ARGS__))
#define TLX_PC_133_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_134_(M, a, __VA_ARGS__))
#define TLX_PC_134_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_135_(M, a, __VA_ARGS__))
#define TLX_PC_135_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_136_(M, a, __VA_ARGS__))
#define TLX_PC_136_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_137_(M, a, __VA_ARGS__))
#define TLX_PC_137_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_138_(M, a, __VA_ARGS__))
#define TLX_PC_138_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_139_(M, a, __VA_ARGS__))
#define TLX_PC_139_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_140_(M, a, __VA_ARGS__))
#define TLX_PC_140_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_141_(M, a, __VA_ARGS__))
#define TLX_PC_141_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_142_(M, a, __VA_ARGS__))
#define TLX_PC_142_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_143_(M, a, __VA_ARGS__))
#define TLX_PC_143_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_144_(M, a, __VA_ARGS__))
#define TLX_PC_144_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_145_(M, a, __VA_ARGS__))
#define TLX_PC_145_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_146_(M, a, __VA_ARGS__))
#define TLX_PC_146_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_147_(M, a, __VA_ARGS__))
#define TLX_PC_147_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_148_(M, a, __VA_ARGS__))
#define TLX_PC_148_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_149_(M, a, __VA_ARGS__))
#define TLX_PC_149_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_150_(M, a, __VA_ARGS__))
#define TLX_PC_150_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_151_(M, a, __VA_ARGS__))
#define TLX_PC_151_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_152_(M, a, __VA_ARGS__))
#define TLX_PC_152_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_153_(M, a, __VA_ARGS__))
#define TLX_PC_153_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_154_(M, a, __VA_ARGS__))
#define TLX_PC_154_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_155_(M, a, __VA_ARGS__))
#define TLX_PC_155_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_156_(M, a, __VA_ARGS__))
#define TLX_PC_156_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_157_(M, a, __VA_ARGS__))
#define TLX_PC_157_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_158_(M, a, __VA_ARGS__))
#define TLX_PC_158_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_159_(M, a, __VA_ARGS__))
#define TLX_PC_159_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_160_(M, a, __VA_ARGS__))
#define TLX_PC_160_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_161_(M, a, __VA_ARGS__))
#define TLX_PC_161_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_162_(M, a, __VA_ARGS__))
#define TLX_PC_162_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_163_(M, a, __VA_ARGS__))
#define TLX_PC_163_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_164_(M, a, __VA_ARGS__))
#define TLX_PC_164_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_165_(M, a, __VA_ARGS__))
#define TLX_PC_165_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_166_(M, a, __VA_ARGS__))
#define TLX_PC_166_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_167_(M, a, __VA_ARGS__))
#define TLX_PC_167_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_168_(M, a, __VA_ARGS__))
#define TLX_PC_168_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_169_(M, a, __VA_ARGS__))
#define TLX_PC_169_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_170_(M, a, __VA_ARGS__))
#define TLX_PC_170_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_171_(M, a, __VA_ARGS__))
#define TLX_PC_171_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_172_(M, a, __VA_ARGS__))
#define TLX_PC_172_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_173_(M, a, __VA_ARGS__))
#define TLX_PC_173_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_174_(M, a, __VA_ARGS__))
#define TLX_PC_174_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_175_(M, a, __VA_ARGS__))
#define TLX_PC_175_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_176_(M, a, __VA_ARGS__))
#define TLX_PC_176_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_177_(M, a, __VA_ARGS__))
#define TLX_PC_177_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_178_(M, a, __VA_ARGS__))
#define TLX_PC_178_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_179_(M, a, __VA_ARGS__))
#define TLX_PC_179_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_180_(M, a, __VA_ARGS__))
#define TLX_PC_180_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_181_(M, a, __VA_ARGS__))
#define TLX_PC_181_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_182_(M, a, __VA_ARGS__))
#define TLX_PC_182_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_183_(M, a, __VA_ARGS__))
#define TLX_PC_183_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_184_(M, a, __VA_ARGS__))
#define TLX_PC_184_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_185_(M, a, __VA_ARGS__))
#define TLX_PC_185_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_186_(M, a, __VA_ARGS__))
#define TLX_PC_186_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_187_(M, a, __VA_ARGS__))
#define TLX_PC_187_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_188_(M, a, __VA_ARGS__))
#define TLX_PC_188_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_189_(M, a, __VA_ARGS__))
#define TLX_PC_189_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_190_(M, a, __VA_ARGS__))
#define TLX_PC_190_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_191_(M, a, __VA_ARGS__))
#define TLX_PC_191_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_192_(M, a, __VA_ARGS__))
#define TLX_PC_192_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_193_(M, a, __VA_ARGS__))
#define TLX_PC_193_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_194_(M, a, __VA_ARGS__))
#define TLX_PC_194_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_195_(M, a, __VA_ARGS__))
#define TLX_PC_195_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_196_(M, a, __VA_ARGS__))
#define TLX_PC_196_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_197_(M, a, __VA_ARGS__))
#define TLX_PC_197_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_198_(M, a, __VA_ARGS__))
#define TLX_PC_198_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_199_(M, a, __VA_ARGS__))
#define TLX_PC_199_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_200_(M, a, __VA_ARGS__))
#define TLX_PC_200_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_201_(M, a, __VA_ARGS__))
#define TLX_PC_201_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_202_(M, a, __VA_ARGS__))
#define TLX_PC_202_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_203_(M, a, __VA_ARGS__))
#define TLX_PC_203_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_204_(M, a, __VA_ARGS__))
#define TLX_PC_204_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_205_(M, a, __VA_ARGS__))
#define TLX_PC_205_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_206_(M, a, __VA_ARGS__))
#define TLX_PC_206_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_207_(M, a, __VA_ARGS__))
#define TLX_PC_207_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_208_(M, a, __VA_ARGS__))
#define TLX_PC_208_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_209_(M, a, __VA_ARGS__))
#define TLX_PC_209_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_210_(M, a, __VA_ARGS__))
#define TLX_PC_210_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_211_(M, a, __VA_ARGS__))
#define TLX_PC_211_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_212_(M, a, __VA_ARGS__))
#define TLX_PC_212_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_213_(M, a, __VA_ARGS__))
#define TLX_PC_213_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_214_(M, a, __VA_ARGS__))
#define TLX_PC_214_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_215_(M, a, __VA_ARGS__))
#define TLX_PC_215_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_216_(M, a, __VA_ARGS__))
#define TLX_PC_216_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_217_(M, a, __VA_ARGS__))
#define TLX_PC_217_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_218_(M, a, __VA_ARGS__))
#define TLX_PC_218_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_219_(M, a, __VA_ARGS__))
#define TLX_PC_219_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_220_(M, a, __VA_ARGS__))
#define TLX_PC_220_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_221_(M, a, __VA_ARGS__))
#define TLX_PC_221_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_222_(M, a, __VA_ARGS__))
#define TLX_PC_222_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_223_(M, a, __VA_ARGS__))
#define TLX_PC_223_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_224_(M, a, __VA_ARGS__))
#define TLX_PC_224_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_225_(M, a, __VA_ARGS__))
#define TLX_PC_225_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_226_(M, a, __VA_ARGS__))
#define TLX_PC_226_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_227_(M, a, __VA_ARGS__))
#define TLX_PC_227_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_228_(M, a, __VA_ARGS__))
#define TLX_PC_228_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_229_(M, a, __VA_ARGS__))
#define TLX_PC_229_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_230_(M, a, __VA_ARGS__))
#define TLX_PC_230_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_231_(M, a, __VA_ARGS__))
#define TLX_PC_231_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_232_(M, a, __VA_ARGS__))
#define TLX_PC_232_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_233_(M, a, __VA_ARGS__))
#define TLX_PC_233_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_234_(M, a, __VA_ARGS__))
#define TLX_PC_234_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_235_(M, a, __VA_ARGS__))
#define TLX_PC_235_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_236_(M, a, __VA_ARGS__))
#define TLX_PC_236_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_237_(M, a, __VA_ARGS__))
#define TLX_PC_237_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_238_(M, a, __VA_ARGS__))
#define TLX_PC_238_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_239_(M, a, __VA_ARGS__))
#define TLX_PC_239_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_240_(M, a, __VA_ARGS__))
#define TLX_PC_240_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_241_(M, a, __VA_ARGS__))
#define TLX_PC_241_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_242_(M, a, __VA_ARGS__))
#define TLX_PC_242_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_243_(M, a, __VA_ARGS__))
#define TLX_PC_243_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_244_(M, a, __VA_ARGS__))
#define TLX_PC_244_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_245_(M, a, __VA_ARGS__))
#define TLX_PC_245_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_246_(M, a, __VA_ARGS__))
#define TLX_PC_246_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_247_(M, a, __VA_ARGS__))
#define TLX_PC_247_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_248_(M, a, __VA_ARGS__))
#define TLX_PC_248_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_249_(M, a, __VA_ARGS__))
#define TLX_PC_249_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_250_(M, a, __VA_ARGS__))
#define TLX_PC_250_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_251_(M, a, __VA_ARGS__))
#define TLX_PC_251_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_252_(M, a, __VA_ARGS__))
#define TLX_PC_252_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_253_(M, a, __VA_ARGS__))
#define TLX_PC_253_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_254_(M, a, __VA_ARGS__))
#define TLX_PC_254_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_255_(M, a, __VA_ARGS__))
#define TLX_PC_255_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_PC_256_(M, a, __VA_ARGS__))
#define TLX_PC_256_(M, a, x, ...) M(a, x) __VA_OPT__(TLX_POUR_CHAQUE_PLUS_DE_256_ELEMENTS)
