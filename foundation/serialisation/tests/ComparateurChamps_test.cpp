#include "foundation/rtl/DateTime.h"
#include "foundation/serialisation/ComparateurChamps.h"

#include <gtest/gtest.h>

struct TypeCoursComparateur {
    String Nom;
    TDateTime DateFin;
    uint32_t Ident;
    std::vector<int32_t> Semaines;
};
TLX_RECORD(TypeCoursComparateur, Nom, DateFin, Ident, Semaines)

namespace {

struct TComparateurChampsTest : ::testing::Test {
    TInfosChamps Infos{TypeInfo<TypeCoursComparateur>()};

    static TypeCoursComparateur Cours(const char16_t* ANom, double ADateFin, uint32_t AIdent = 0) {
        return {ANom, ADateFin, AIdent, {}};
    }
    static int32_t Signe(int32_t r) { return r < 0 ? -1 : r > 0 ? 1 : 0; }
};

TEST_F(TComparateurChampsTest, KeysInOrderDescendingWithABang) {
    const auto c = TComparateurChamps::CreerDepuisChamps({u"!DateFin", u"nom"}, Infos);
    EXPECT_EQ(c.ToString(), u"[!DateFin, Nom]");
    EXPECT_EQ(TComparateurChamps::CreerDepuisChamps({u"Nom", u"!DATEFIN"}, Infos).ToString(),
              u"[Nom, !DateFin]");
    ASSERT_EQ(c.NbChamps(), 2);
    EXPECT_EQ(c.GetChamps()[0], Infos.GetInfoChamp(u"DateFin"));

    struct TCas {
        const char* Nom;
        TypeCoursComparateur A, B;
        int32_t Niveau;
        int32_t Attendu;
    };
    const TCas cas[] = {
        {"later end first", Cours(u"a", 2), Cours(u"b", 1), 0, -1},
        {"earlier end last", Cours(u"a", 1), Cours(u"b", 2), 0, 1},
        {"same end: by name", Cours(u"b", 1), Cours(u"a", 1), 0, 1},
        {"names differing in case are equal", Cours(u"abc", 1), Cours(u"ABC", 1), 0, 0},
        {"level 1 looks at the end only", Cours(u"b", 1), Cours(u"a", 1), 1, 0},
        {"a level above the key count is every key", Cours(u"b", 1), Cours(u"a", 1), 5, 1},
        {"dates compare exactly", Cours(u"a", 1), Cours(u"b", 1 + 1e-13), 1, 1},
    };
    for (const TCas& k : cas) {
        SCOPED_TRACE(k.Nom);
        EXPECT_EQ(Signe(c.ComparerArticles(&k.A, &k.B, k.Niveau)), k.Attendu);
        EXPECT_EQ(Signe(c.ComparerArticles(&k.B, &k.A, k.Niveau)), -k.Attendu);
    }
}

TEST_F(TComparateurChampsTest, NamesThatCannotBeKeys) {
    struct TCas {
        const char16_t* Nom;
        const char16_t* Message;
    };
    const TCas cas[] = {
        {u"Absent", u"Erreur lors de la création de l'index : Champ \"Absent\" inexistant ou infos RTTI non "
                    u"renseignées ! : "},
        {u"!Absent", u"Erreur lors de la création de l'index : Champ \"Absent\" inexistant ou infos RTTI non "
                     u"renseignées ! : "},
        {u"Semaines",
         u"Erreur lors de la création de l'index : par de comparateur pour le champ \"Semaines\""},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(ToUtf8(c.Nom));
        try {
            TComparateurChamps::CreerDepuisChamps({u"Nom", c.Nom}, Infos);
            ADD_FAILURE() << "no exception";
        } catch (const EExceptionErreurCreationIndex& e) {
            EXPECT_EQ(e.Message(), c.Message);
        }
    }
}

TEST_F(TComparateurChampsTest, KeysFromDescriptors) {
    const auto c = TComparateurChamps::CreerDepuisInfosChamps(
        {Infos.GetInfoChamp(u"Ident"), nullptr, Infos.GetInfoChamp(u"Semaines"), Infos.GetInfoChamp(u"Nom")});
    EXPECT_EQ(c.ToString(), u"[Ident, (nil), Semaines, Nom]");
    EXPECT_EQ(c.Comparateur(1).FComparateur, nullptr);

    const auto a = Cours(u"a", 1, 7), b = Cours(u"B", 1, 7);
    EXPECT_EQ(Signe(c.ComparerArticles(&a, &b, 0)), -1); // keys without comparer count as equal
    const TInfoChampDynArray differents = c.CompareContenusGaranti_(&a, &b);
    ASSERT_EQ(differents.size(), 1u);
    EXPECT_EQ(differents[0]->NomChamp(), u"Nom");
}

TEST_F(TComparateurChampsTest, KeysOnWhichRecordsDiffer) {
    const auto c = TComparateurChamps::CreerDepuisChamps({u"Ident", u"Nom", u"DateFin"}, Infos);
    const auto a = Cours(u"nom", 1, 7), b = Cours(u"NOM", 2, 8);
    TStringDynArray noms;
    for (TInfoChamp* champ : c.CompareContenus_(&a, &b)) noms.push_back(champ->NomChamp());
    EXPECT_EQ(noms, (TStringDynArray{u"Ident", u"DateFin"}));
    EXPECT_TRUE(c.CompareContenus_(&a, &a).empty());
}

} // namespace
