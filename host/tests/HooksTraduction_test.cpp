#include "foundation/text/ChainesRessources.h"
#include "host/ChangementDeLangue.h"
#include "host/HooksTraduction.h"
#include "host/tests/ServeurEssai.h"
#include "platform/Modules.h"
#include "platform/Processus.h"
#include "platform/tests/ImagePe.h"

#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <thread>
#include <unistd.h>

namespace {

TLX_RESOURCESTRING(HooksEssai, RS_Bonjour, u"Bonjour %s")
TLX_RESOURCESTRING(HooksEssai, RS_NonTraduite, u"Reste en français")

using Hooks = essaihttp::AvecApplication;

// The whole path of a resource string once the program starts: its own table before, then
// the dictionary over the program's DRC listing, then the language module loaded.
TEST_F(Hooks, ResourceStringsGoThroughTheDictionaryFromStartUp) {
    String ailleurs;
    std::thread([&] { ailleurs = ChargerChaineRessource(RS_Bonjour.Identifiant(), 0); }).join();
    EXPECT_EQ(ailleurs, u"Bonjour %s"); // no dictionary yet: the program's own table

    TPorteeFinaliseurs finaliseurs;
    ASSERT_EQ(UNatureExecutable, neNonTraite);
    InitialiserHooks(); // no "Config.lng" beside the tests: no language module
    EXPECT_EQ(UNatureExecutable, neTraite);
    EXPECT_EQ(platform::ResourceModule(0), 0u);
    EXPECT_EQ(String(RS_Bonjour), u"Bonjour %s");
    EXPECT_EQ(
        TSingletonDictionnaireTraductions::GetDictionnaire()->TraductionParCle(u"HooksEssai_RS_NonTraduite"),
        u"Reste en français");
    EXPECT_THROW(VerifierModuleDeTraduction(), Exception); // the program's own texts only

    char modele[] = "/tmp/tlx_hooksXXXXXX";
    const int fd = mkstemp(modele);
    ASSERT_GE(fd, 0);
    close(fd);
    const std::string chaines =
        "<CHAINES><chaine cle=\"HooksEssai_RS_Bonjour\">Hello %s</chaine>"
        "<chaine cle=\"ChangementDeLangue_RS_LocaleModuleDeRessources\">2057</chaine></CHAINES>";
    const auto image = testpe::ImagePe({{testpe::Res::Id(10), testpe::Res::Nom(u"CHAINES"), chaines}});
    std::ofstream(modele, std::ios::binary).write(reinterpret_cast<const char*>(image.data()), image.size());
    ASSERT_TRUE(ChargerModuleDeRessources(FromUtf8(modele), nullptr));
    std::remove(modele);

    EXPECT_EQ(Format(LoadResString(RS_Bonjour), u"Léa"), u"Hello Léa");
    EXPECT_EQ(String(RS_NonTraduite), u"Reste en français");
    std::thread([&] { ailleurs = LoadResString(RS_Bonjour); }).join();
    EXPECT_EQ(ailleurs, u"Hello %s");
    // Numbered strings are read from the modules' own tables, never from the language module.
    EXPECT_EQ(LoadStr(RS_Bonjour.Identifiant()), u"Bonjour %s");
    EXPECT_EQ(FmtLoadStr(RS_Bonjour.Identifiant(), u"Léa"), u"Bonjour Léa");
    EXPECT_EQ(LoadStr(1), u"");
    EXPECT_NO_THROW(VerifierModuleDeTraduction());

    const platform::ModuleHandle langue = platform::ResourceModule(0);
    EXPECT_NE(langue, 0u);
    EXPECT_EQ(LoadResourceModule(FromUtf8(platform::NomExecutable())), langue);
    EXPECT_EQ(LoadResourceModule(FromUtf8(platform::NomExecutable() + ".autre")), 0u);

    // Back to the program's own loaders and texts for the other tests.
    FinaliserClasses();
    RedirigerChargeursRessources({});
    platform::FreeDataModule(langue);
    platform::UnregisterModuleResources(0);
    UNatureExecutable = neNonTraite;
    EXPECT_EQ(String(RS_Bonjour), u"Bonjour %s");
}

} // namespace
