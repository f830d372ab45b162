#include "foundation/text/ChainesRessources.h"

#include <gtest/gtest.h>

namespace {

TEST(ChainesRessources, StringsAreNumberedDownwardsAndReadFromTheProgramTable) {
    TChaineRessource a(u"Essai_RS_A", u"Élève %s");
    TChaineRessource b(u"Essai_RS_B", u"deux");
    EXPECT_EQ(b.Identifiant(), a.Identifiant() - 1);
    EXPECT_EQ(LoadResString(a), u"Élève %s");
    EXPECT_EQ(String(b), u"deux");
    EXPECT_EQ(LoadStr(b.Identifiant()), u"deux");
    EXPECT_EQ(FmtLoadStr(a.Identifiant(), u"Léa"), u"Élève Léa");
    EXPECT_EQ(ChaineDuModule(0, a.Identifiant(), 4), u"Élè"); // a buffer of 4 holds 3 characters
    EXPECT_EQ(ChaineDuModule(7, a.Identifiant(), 4096), u"");  // only the program has a table
    EXPECT_EQ(LoadResourceModule(u"/opt/tlx"), 0u);

    const int32_t id = b.Identifiant();
    { TChaineRessource c(u"Essai_RS_C", u"trois"); }
    EXPECT_EQ(LoadStr(id - 1), u""); // unregistered with its object
}

TEST(ChainesRessources, TheListingHoldsDefinitionsThenTheStringTableInPlainAscii) {
    const std::string avant = ListingDrcProgramme();
    TChaineRessource a(u"Essai_RS_Texte", u"L'élève \"X\"\r\nC:\\dossier\t€");
    const std::string listing = ListingDrcProgramme();
    const std::string definition = "#define Essai_RS_Texte " + std::to_string(a.Identifiant()) + "\r\n";
    const std::string texte = "\tEssai_RS_Texte,\t\"L'\\x00e9l\\x00e8ve \\\"X\\\"\\r\\nC:\\\\dossier\\x0009\\x20ac\"\r\n";
    const size_t d = listing.find(definition), t = listing.find(texte), s = listing.find("STRINGTABLE\r\nBEGIN\r\n");
    ASSERT_NE(d, std::string::npos);
    ASSERT_NE(t, std::string::npos);
    EXPECT_LT(d, s);
    EXPECT_LT(s, t);
    EXPECT_EQ(listing.substr(listing.size() - 5), "END\r\n");
    EXPECT_EQ(listing.size(), avant.size() + definition.size() + texte.size());
}

String Traduire(int32_t AIdentifiant, platform::ModuleHandle AModule) {
    return u"traduit " + IntToStr(AIdentifiant) + u"@" + IntToStr(int64_t(AModule));
}
String Numerotee(int32_t) {
    return u"%d fois";
}
platform::ModuleHandle Module(const String& ANom) {
    return ANom == u"/opt/tlx" ? 42 : 0;
}

TEST(ChainesRessources, RedirectedLoadersAnswerEveryLoadUntilRestored) {
    TChaineRessource a(u"Essai_RS_D", u"original");
    auto precedents = RedirigerChargeursRessources({&Traduire, &Numerotee, &Module});
    EXPECT_EQ(String(a), u"traduit " + IntToStr(a.Identifiant()) + u"@0");
    EXPECT_EQ(FmtLoadStr(1, 3), u"3 fois");
    EXPECT_EQ(LoadResourceModule(u"/opt/tlx"), 42u);
    RedirigerChargeursRessources(precedents);
    EXPECT_EQ(String(a), u"original");
}

} // namespace
