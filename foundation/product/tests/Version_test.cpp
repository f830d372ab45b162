#include "foundation/product/TypesProduit.h"
#include "foundation/product/Version.h"

#include <gtest/gtest.h>

namespace {

TEST(TypeVersion, ComparesNumberByNumberIgnoringTheApplicationName) {
    struct Cas {
        TypeVersion Gauche, Droite;
        int Attendu;
    };
    const Cas cas[] = {
        {{{22, 0, 1}}, {{22, 0}}, 1},
        {{{22, 0}, u"Serveur"}, {{22, 0}, u"Client"}, 0},
        {{{21, 9, 9}}, {{22}}, -1},
        {{{200}}, {{100, 255}}, 1}, // numbers compare unsigned
        {{}, {{0}}, -1},
        {{}, {}, 0},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(ToUtf8(c.Gauche.EnChaine(u".")) + " / " + ToUtf8(c.Droite.EnChaine(u".")));
        EXPECT_EQ(TypeVersion::Comparer(c.Gauche, c.Droite), c.Attendu);
        EXPECT_EQ(TypeVersion::Comparer(c.Droite, c.Gauche), -c.Attendu);
        EXPECT_EQ(c.Gauche == c.Droite, c.Attendu == 0);
        EXPECT_EQ(c.Gauche != c.Droite, c.Attendu != 0);
        EXPECT_EQ(c.Gauche < c.Droite, c.Attendu < 0);
        EXPECT_EQ(c.Gauche <= c.Droite, c.Attendu <= 0);
        EXPECT_EQ(c.Gauche > c.Droite, c.Attendu > 0);
        EXPECT_EQ(c.Gauche >= c.Droite, c.Attendu >= 0);
    }
}

TEST(TypeVersion, TextFromAPosition) {
    const TypeVersion v{{22, 0, 1, 11}, u"TLX"};
    EXPECT_EQ(v.EnChaine(u"."), u"22.0.1.11");
    EXPECT_EQ(v.EnChaine(u".", 1), u"0.1.11");
    EXPECT_EQ(TypeVersion({22, 0, 1}).EnChaine(u".", 1), u"0.1");
    EXPECT_EQ(v.EnChaine(u" - ", 3), u"11");
    EXPECT_EQ(v.EnChaine(u".", 4), u"");
    EXPECT_EQ(TypeVersion().EnChaine(u"."), u"");
}

TEST(TypeVersion, CopyCutOrExtendedToANumberOfNumbers) {
    const TypeVersion v{{22, 0, 1}, u"TLX"};
    EXPECT_EQ(TypeVersion(TypeVersion{{22}}, 3).Numeros, (std::vector<uint8_t>{22, 0, 0}));
    const TypeVersion coupee(v, 2);
    EXPECT_EQ(coupee.Numeros, (std::vector<uint8_t>{22, 0}));
    EXPECT_EQ(coupee.NomApplication, u"TLX");
    EXPECT_TRUE(TypeVersion(v, 0).Numeros.empty());
}

TEST(TypeVersion, MajorVersion) {
    EXPECT_EQ(TypeVersion({22, 0, 1}).VersionMajeure(), 22);
    EXPECT_EQ(TypeVersion().VersionMajeure(), 0);
}

TEST(TypesProduit, DisplayNames) {
    EXPECT_EQ(NomGenreProcess(GP_Inconnu), u"Inconnu");
    EXPECT_EQ(NomGenreProcess(GP_ServeurHttp), u"ServeurHttp");
    EXPECT_EQ(NomGenreProcess(GP_ServiceWeb), u"ServiceWeb");
    EXPECT_EQ(NomActionExclusive(AE_ChangementManuelMode), u"Changement manuel");
    EXPECT_EQ(NomActionExclusive(AE_ChangementConnexion), u"Changement de connexion");
    EXPECT_EQ(int(PVQ_TLX), 2);
    EXPECT_EQ(int(PVQ_OUTIL), 7);
}

} // namespace
