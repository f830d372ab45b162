#include "foundation/rtl/DateTime.h"
#include "foundation/rtl/Guid.h"
#include "foundation/rtl/Set.h"
#include "foundation/rtl/TypeInfo.h"
#include "foundation/rtl/String.h"

#include <cstdio>
#include <cstdlib>

#include <gtest/gtest.h>

enum TypeImportTest : uint8_t { ImportTestBaseProfesseur, ImportTestBaseEleve, ImportTestSconet };
TLX_ENUM(TypeImportTest, ImportTestBaseProfesseur, ImportTestBaseEleve, ImportTestSconet)

enum TypeTrouee : uint8_t { TR_A = 1, TR_B = 4 };
TLX_ENUM_BORNES(TypeTrouee, TR_A, TR_B)

struct TypeInfosRecupereesTest {
    TDateTime Date;
    String Source;
};
TLX_RECORD(TypeInfosRecupereesTest, Date, Source)

struct TypeLigneTest {
    uint32_t Ident;
    String Nom;
    bool Actif;
    TTableauIndexe<TypeImportTest, TypeInfosRecupereesTest> InfosRecuperees;
    TSet<TypeImportTest> Imports;
    std::vector<uint32_t> Numeros;
    TGUID Guid;
};
TLX_RECORD(TypeLigneTest, Ident, Nom, Actif, InfosRecuperees, Imports, Numeros, Guid)

namespace {

TEST(TypeInfo, EnumerationsKnowTheirNamesAndBounds) {
    const TTypeInfo* t = TypeInfo<TypeImportTest>();
    EXPECT_EQ(t->Kind, tkEnumeration);
    EXPECT_EQ(String(t->Name), u"TypeImportTest");
    EXPECT_EQ(t->MinValue, 0);
    EXPECT_EQ(t->MaxValue, 2);
    EXPECT_EQ(GetEnumName(ImportTestSconet), u"ImportTestSconet");
    EXPECT_EQ(GetEnumName(t, 3), u"");
    EXPECT_EQ(GetEnumValue(t, u"importtestbaseeleve"), 1);
    EXPECT_EQ(GetEnumValue(t, u"Autre"), -1);
    EXPECT_EQ(GetEnumName(TypeInfo<bool>(), 1), u"True");

    const TTypeInfo* trouee = TypeInfo<TypeTrouee>();
    EXPECT_EQ(trouee->MinValue, 1);
    EXPECT_EQ(trouee->MaxValue, 4);
    EXPECT_EQ(GetEnumName(trouee, 1), u""); // no names for explicit ordinals
}

// An object destroyed at the program's exit, after the exiting thread's own objects, that names
// a value: the list of open bases of a static object names its event when its destructor empties it.
void NommerEnSortant() {
    std::fprintf(stderr, "%s\n", ToUtf8(GetEnumName(ImportTestBaseEleve)).c_str());
}

TEST(TypeInfo, EnumerationsAreNamedByObjectsDestroyedAtExit) {
    EXPECT_EXIT(
        {
            // The names read once by this thread before its exit, as the program does.
            std::fprintf(stderr, "%s\n", ToUtf8(GetEnumName(ImportTestSconet)).c_str());
            std::atexit(NommerEnSortant);
            std::exit(0);
        },
        testing::ExitedWithCode(0), "ImportTestSconet\nImportTestBaseEleve\n");
}

TEST(TypeInfo, RecordsListTheirFieldsInOrder) {
    const TTypeInfo* t = TypeInfo<TypeLigneTest>();
    ASSERT_EQ(t->Kind, tkRecord);
    EXPECT_EQ(String(t->Name), u"TypeLigneTest");
    EXPECT_EQ(t->Size, sizeof(TypeLigneTest));
    ASSERT_EQ(t->NbChamps, 7u);
    const struct {
        const char16_t* Nom;
        size_t Offset;
        TTypeKind Kind;
    } attendus[] = {
        {u"Ident", offsetof(TypeLigneTest, Ident), tkInteger},
        {u"Nom", offsetof(TypeLigneTest, Nom), tkUString},
        {u"Actif", offsetof(TypeLigneTest, Actif), tkEnumeration},
        {u"InfosRecuperees", offsetof(TypeLigneTest, InfosRecuperees), tkArray},
        {u"Imports", offsetof(TypeLigneTest, Imports), tkSet},
        {u"Numeros", offsetof(TypeLigneTest, Numeros), tkDynArray},
        {u"Guid", offsetof(TypeLigneTest, Guid), tkRecord},
    };
    for (size_t i = 0; i < t->NbChamps; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(String(t->Champs[i].Nom), attendus[i].Nom);
        EXPECT_EQ(t->Champs[i].Offset, attendus[i].Offset);
        EXPECT_EQ(t->Champs[i].Type->Kind, attendus[i].Kind);
    }

    const TTypeInfo* date = TypeInfo<TypeInfosRecupereesTest>()->Champs[0].Type;
    EXPECT_EQ(String(date->Name), u"TDateTime"); // not a plain Double
    EXPECT_EQ(date->FloatType, ftDouble);
}

TEST(TypeInfo, StaticArraysKnowTheirElementsAndIndex) {
    const TTypeInfo* infos = TypeInfo<TypeLigneTest>()->Champs[3].Type;
    EXPECT_EQ(infos->ElCount, 3u);
    EXPECT_EQ(infos->ElType, TypeInfo<TypeInfosRecupereesTest>());
    EXPECT_EQ(infos->IndexType, TypeInfo<TypeImportTest>());
    EXPECT_EQ(infos->ElSize, sizeof(TypeInfosRecupereesTest));

    const TTypeInfo* d4 = TypeInfo<TGUID>()->Champs[3].Type;
    EXPECT_EQ(d4->Kind, tkArray);
    EXPECT_EQ(d4->ElCount, 8u);
    EXPECT_EQ(d4->IndexType, nullptr);

    TypeLigneTest ligne{};
    ligne.InfosRecuperees[ImportTestBaseEleve].Source = u"élèves";
    EXPECT_EQ(ligne.InfosRecuperees.Elements[1].Source, u"élèves");
}

} // namespace
