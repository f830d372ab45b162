#include "foundation/product/Curseurs.h"
#include "foundation/rtl/InitProc.h"

#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace {

TEST(Curseurs, NumbersOneToThirtySixWithDistinctNames) {
    std::set<String> noms;
    for (size_t i = 0; i < std::size(CCurseursNommes); ++i) {
        EXPECT_EQ(CCurseursNommes[i].Numero, int32_t(i + 1));
        noms.insert(CCurseursNommes[i].NomRessource);
    }
    EXPECT_EQ(noms.size(), 36u);
}

TEST(Curseurs, NamesAndNumbersBothWays) {
    EXPECT_EQ(NomRessourceCurseur(1), u"CurseurDoubleClic");
    EXPECT_EQ(NomRessourceCurseur(9), u"CurDeplacerFichier");
    EXPECT_EQ(NomRessourceCurseur(14), u"CurseurEclusion");
    EXPECT_EQ(NomRessourceCurseur(33), u"CurseurCtrl+Clic");
    EXPECT_EQ(NomRessourceCurseur(36), u"CurseurCalcul2");
    EXPECT_EQ(NomRessourceCurseur(0), u"");
    EXPECT_EQ(NomRessourceCurseur(37), u"");
    EXPECT_EQ(NumeroCurseur(u"CurseurCliclong"), 24);
    EXPECT_EQ(NumeroCurseur(u"CurseurCalcul2"), 36);
    EXPECT_EQ(NumeroCurseur(u"cursEurcalcul2"), 0);
    EXPECT_EQ(NumeroCurseur(u""), 0);
}

std::vector<String> g_appels;

// A screen whose language module is 7 and which lacks the cursor "CurseurRetard".
const TEcranCurseurs EcranSimule{
    [] { return platform::ModuleHandle(7); },
    [](platform::ModuleHandle AModule, const String& ANom) -> void* {
        g_appels.push_back(u"charger " + IntToStr(int32_t(AModule)) + u" " + ANom);
        static int image;
        return ANom == u"CurseurRetard" ? nullptr : &image;
    },
    [](int16_t ANumero, void* ACurseur) {
        g_appels.push_back(u"definir " + IntToStr(ANumero) + (ACurseur ? u"" : u" aucun"));
    }};

TEST(Curseurs, LoadedWhenTheApplicationInitialisesAfterTheFormerHook) {
    // The unit's initialisation installed it, in the chain of the units that chain their hook:
    // the hook in place loads the cursors.
    g_appels.clear();
    DefinirEcranCurseurs(&EcranSimule);
    InitProc();
    DefinirEcranCurseurs(nullptr);
    EXPECT_EQ(g_appels.size(), 2u * 36);

    InitProc = [] { g_appels.push_back(u"precedent"); };
    InstallerChargementCurseurs();
    InstallerChargementCurseurs(); // the second changes nothing: the former hook runs once
    EXPECT_EQ(InitProc, &ChargerCurseurs);

    g_appels.clear();
    InitProc(); // no screen: the former hook only
    EXPECT_EQ(g_appels, std::vector<String>{u"precedent"});

    g_appels.clear();
    DefinirEcranCurseurs(&EcranSimule);
    InitProc();
    DefinirEcranCurseurs(nullptr);
    ASSERT_EQ(g_appels.size(), 1u + 2 * 36);
    EXPECT_EQ(g_appels[0], u"precedent");
    EXPECT_EQ(g_appels[1], u"charger 7 CurseurDoubleClic");
    EXPECT_EQ(g_appels[2], u"definir 1");
    EXPECT_EQ(g_appels[25], u"charger 7 CurseurRetard");
    EXPECT_EQ(g_appels[26], u"definir 13 aucun"); // missing: the screen's default, no error
    EXPECT_EQ(g_appels[72], u"definir 36");

    InitProc = nullptr;
    InstallerChargementCurseurs(); // without a former hook, this unit's alone
    EXPECT_EQ(InitProc, &ChargerCurseurs);
}

} // namespace
