#include "foundation/rtl/DateTime.h"
#include "foundation/rtl/Exceptions.h"
#include "foundation/rtl/Guid.h"
#include "foundation/rtl/Set.h"
#include "foundation/serialisation/SingletonInfosGlobales.h"

#include <gtest/gtest.h>

// Declarer classes and declared types of the tests.
namespace {
int32_t ComparerAlEnvers(const void* A, const void* B) {
    return -TBaseComparer::ComparerInteger(A, B);
}
int32_t SerialiserRien(TypeModeSerialisation, void*, IFormatterTypesSimples*) {
    return 0;
}
} // namespace

class TComparerAlEnvers : public TComparerDecl {
    TLX_CLASS(TComparerAlEnvers, TComparerDecl)
public:
    static TComparateur_ GetComparateur(TClasseComparerDecl) { return &ComparerAlEnvers; }
};
TLX_CLASS_IMPL(TComparerAlEnvers)

class TComparerAucun : public TComparerDecl {
    TLX_CLASS(TComparerAucun, TComparerDecl)
public:
    static TComparateur_ GetComparateur(TClasseComparerDecl) { return nullptr; }
};
TLX_CLASS_IMPL(TComparerAucun)

class TSerializerRien : public TSerializerDecl {
    TLX_CLASS(TSerializerRien, TSerializerDecl)
public:
    static TSerialiseur_ GetSerialiseur(TClasseSerializerDecl) { return &SerialiserRien; }
};
TLX_CLASS_IMPL(TSerializerRien)

class TStringReprCode : public TStringReprDecl {
    TLX_CLASS(TStringReprCode, TStringReprDecl)
public:
    static String ToStringRepr(TClassStringReprDecl, const void*) { return u"code"; }
};
TLX_CLASS_IMPL(TStringReprCode)

// An integer type that declares its own comparer.
struct TypeNote {
    int32_t Valeur;
};
TLX_TYPEINFO(TypeNote, detail::Ordinal<int32_t>(tkInteger, u"TypeNote", 0, 20))
TLX_ATTRIBUTS(TypeNote, DefaultComparer(&TComparerAlEnvers::ClassInfo))

// A record with the three attributes; the first comparer attribute counts.
struct TypeCode {
    char16_t Lettres[2];
};
TLX_RECORD(TypeCode, Lettres)
TLX_ATTRIBUTS(TypeCode, DefaultStringRepr(&TStringReprCode::ClassInfo),
              DefaultComparer(&TComparerAlEnvers::ClassInfo), DefaultSerializer(&TSerializerRien::ClassInfo),
              DefaultComparer(&TComparerAucun::ClassInfo))

// An integer type whose declared comparer is none: none, not the default of its kind.
struct TypeSansOrdre {
    int32_t Valeur;
};
TLX_TYPEINFO(TypeSansOrdre, detail::Ordinal<int32_t>(tkInteger, u"TypeSansOrdre", 0, 9))
TLX_ATTRIBUTS(TypeSansOrdre, DefaultComparer(&TComparerAucun::ClassInfo))

// A basic type's registered comparer comes before its attributes. (The registries are the
// process's: an attribute declared here holds for every test.)
TLX_ATTRIBUTS(uint32_t, DefaultComparer(&TComparerAlEnvers::ClassInfo))

struct TypeSansAttribut {
    int32_t A;
    String B;
};
TLX_RECORD(TypeSansAttribut, A, B)

enum TypeCouleurTest : uint8_t { CT_Rouge, CT_Vert };
TLX_ENUM(TypeCouleurTest, CT_Rouge, CT_Vert)
enum TypeLargeTest : uint32_t { LT_Un, LT_Deux };
TLX_ENUM(TypeLargeTest, LT_Un, LT_Deux)

namespace {

using C = TBaseComparer;
using S = TBaseSerialiseur;

constexpr TTypeInfo kShortString{tkString, u"ShortString", 256};
constexpr TTypeInfo kChaine10{tkString, u"String[10]", 11};

template <class T>
int32_t Taille() {
    return int32_t(sizeof(T));
}

TEST(SingletonInfosGlobales, HandlersByTypeAndSize) {
    struct TCas {
        const char* Nom;
        const TTypeInfo* Type;
        int32_t Taille;
        TComparateur_ Comparateur;
        TSerialiseur_ Serialiseur;
    };
    const TCas cas[] = {
        // Registered when the registries are created.
        {"Cardinal", TypeInfo<uint32_t>(), 4, &C::ComparerCardinal, &S::SerialiserCardinal},
        {"TDateTime (not a Double)", TypeInfo<TDateTime>(), 8, &C::ComparerDate, &S::SerialiserTDateTime},
        {"Boolean", TypeInfo<bool>(), 1, &C::ComparerBoolean, &S::SerialiserBool},
        {"Integer", TypeInfo<int32_t>(), 4, &C::ComparerInteger, &S::SerialiserInteger},
        {"Double", TypeInfo<double>(), 8, &C::ComparerReal, &S::SerialiserReal},
        {"Word", TypeInfo<uint16_t>(), 2, &C::ComparerWord, &S::SerialiserWord},
        {"Char", TypeInfo<char16_t>(), 2, &C::ComparerChar, &S::SerialiserChar},
        {"string", TypeInfo<String>(), Taille<String>(), &C::ComparerTexte, &S::SerialiserString},
        {"AnsiChar", TypeInfo<char>(), 1, &C::ComparerAnsiChar, nullptr},
        {"Int64", TypeInfo<int64_t>(), 8, &C::ComparerInt64, nullptr},
        {"TGUID", TypeInfo<TGUID>(), 16, &C::ComparerTGUID, nullptr},
        // Defaults by kind and size.
        {"Byte", TypeInfo<uint8_t>(), 1, &C::ComparerByte, nullptr},
        {"ShortInt", TypeInfo<int8_t>(), 1, &C::ComparerByte, nullptr},
        {"SmallInt", TypeInfo<int16_t>(), 2, &C::ComparerWord, nullptr},
        {"1-byte enumeration", TypeInfo<TypeCouleurTest>(), 1, &C::ComparerByte, nullptr},
        {"4-byte enumeration", TypeInfo<TypeLargeTest>(), 4, nullptr, nullptr},
        {"1-byte set", TypeInfo<TSet<TypeCouleurTest>>(), 1, &C::ComparerByte, nullptr},
        {"2-byte set", TypeInfo<TSet<uint8_t, 0, 15>>(), 2, nullptr, nullptr},
        {"Single", TypeInfo<float>(), 4, nullptr, nullptr},
        {"Extended", TypeInfo<long double>(), Taille<long double>(), nullptr, nullptr},
        {"UInt64", TypeInfo<uint64_t>(), 8, nullptr, nullptr},
        {"class reference", TypeInfo<TClass>(), Taille<TClass>(), &C::ComparerTObject, nullptr},
        {"ShortString", &kShortString, 256, &C::ComparerShortTexte, &S::SerialiserShortString},
        {"string[10]", &kChaine10, 11, &C::ComparerShortTexte, nullptr},
        {"dynamic array", TypeInfo<std::vector<int32_t>>(), Taille<std::vector<int32_t>>(), nullptr, nullptr},
        {"record without attributes", TypeInfo<TypeSansAttribut>(), Taille<TypeSansAttribut>(), nullptr,
         nullptr},
        {"no type information", nullptr, -1, nullptr, nullptr},
        // Declared.
        {"integer with its own comparer", TypeInfo<TypeNote>(), 4, &ComparerAlEnvers, &S::SerialiserInteger},
        {"record with attributes", TypeInfo<TypeCode>(), 4, &ComparerAlEnvers, &SerialiserRien},
        {"declared comparer none", TypeInfo<TypeSansOrdre>(), 4, nullptr, &S::SerialiserInteger},
    };
    for (int passe = 0; passe < 2; ++passe) { // the second pass answers from the dictionaries
        for (const TCas& c : cas) {
            SCOPED_TRACE(c.Nom);
            EXPECT_EQ(TrouverComparateur(c.Type, c.Taille), c.Comparateur);
            EXPECT_EQ(TrouverSerialiseur(c.Type, c.Taille), c.Serialiseur);
        }
    }
}

TEST(SingletonInfosGlobales, TextFormsOnlyByAttribute) {
    EXPECT_EQ(TrouverStringRepr(TypeInfo<TypeCode>(), 4), &TStringReprCode::ClassInfo);
    EXPECT_EQ(TrouverStringRepr(TypeInfo<TypeCode>(), 4)->ToStringRepr(nullptr), u"code");
    EXPECT_EQ(TrouverStringRepr(TypeInfo<TypeNote>(), 4), nullptr);
    EXPECT_EQ(TrouverStringRepr(TypeInfo<String>(), Taille<String>()), nullptr);
    EXPECT_EQ(TrouverStringRepr(nullptr, -1), nullptr);
}

TEST(SingletonInfosGlobales, TheFirstCallersSizeDecidesForGood) {
    static constexpr TTypeInfo entier{tkInteger, u"EntierTest", 4};
    EXPECT_EQ(TrouverComparateur(&entier, 1), &C::ComparerByte);
    EXPECT_EQ(TrouverComparateur(&entier, 4), &C::ComparerByte);
    EXPECT_EQ(TrouverSerialiseur(&entier, 2), nullptr);
    EXPECT_EQ(TrouverSerialiseur(&entier, 4), nullptr);
}

TEST(SingletonInfosGlobales, DeclarersAreClassReferences) {
    TClasseComparerDecl decl = &TComparerAlEnvers::ClassInfo;
    EXPECT_EQ(decl->GetComparateur(), &ComparerAlEnvers);
    EXPECT_TRUE(decl->InheritsFrom(ClassOf<TBaseComparer>()));
    EXPECT_THROW(TComparerDecl::ClassInfo.GetComparateur(), EAbstractError);
    EXPECT_THROW(TSerializerDecl::ClassInfo.GetSerialiseur(), EAbstractError);
    EXPECT_THROW(TStringReprDecl::ClassInfo.ToStringRepr(nullptr), EAbstractError);
    int32_t valeur = 0;
    EXPECT_FALSE(TStringReprCode::ClassInfo.FromStrinRepr(&valeur, u"x"));
}

} // namespace
