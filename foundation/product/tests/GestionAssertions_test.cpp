#include "foundation/objects/DictionnaireExtensions.h"
#include "foundation/objects/tests/JournauxEssai.h"
#include "foundation/product/DialogueAssertion.h"
#include "foundation/product/GestionAssertions.h"
#include "foundation/product/OptionsLibrairies.h"
#include "foundation/rtl/Assert.h"
#include "foundation/rtl/Exceptions.h"
#include "platform/Debogueur.h"

#include <deque>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// A scripted display of message boxes and a simulated debugger.
struct TBoite {
    String Caption, Text;
    uint32_t Style;
    TypeNomsBoutons Noms;
};
std::vector<TBoite> g_boites;
std::deque<int32_t> g_reponses;
bool g_debogueur = false;
int g_pointsArret = 0;
std::vector<std::string> g_sortieDebogueur;

int32_t Afficher(const String& ACaption, const String& AText, uint32_t AStyle, const TypeNomsBoutons& ANoms) {
    g_boites.push_back({ACaption, AText, AStyle, ANoms});
    if (g_reponses.empty()) return 0;
    int32_t r = g_reponses.front();
    g_reponses.pop_front();
    return r;
}

const platform::TDebogueur DebogueurSimule{[] { return g_debogueur; }, [] { ++g_pointsArret; },
                                           [](std::string_view t) { g_sortieDebogueur.emplace_back(t); }};

class Assertions : public ::testing::Test {
protected:
    void SetUp() override {
        g_boites.clear();
        g_reponses.clear();
        g_debogueur = false;
        g_pointsArret = 0;
        g_sortieDebogueur.clear();
        FOptions = OptionsLibrairies;
        FProc = AssertErrorProc;
        platform::DefinirDebogueur(&DebogueurSimule);
        DefinirAfficheurMessageBox(&Afficher);
    }
    void TearDown() override {
        RetirerGestionAssertions();
        AssertErrorProc = FProc;
        OptionsLibrairies = FOptions;
        DefinirAfficheurMessageBox(nullptr);
        platform::DefinirDebogueur(nullptr);
    }
    void Repondre(std::initializer_list<int32_t> AReponses) { g_reponses.assign(AReponses); }

private:
    TypeOptionsLibrairies FOptions;
    TAssertErrorProc FProc;
};

// One assertion site, failed as often as called.
void Echouer(const char16_t* AMessage) {
    TLX_ASSERT(false, AMessage);
}

TEST_F(Assertions, StandardHandlerRaisesWithMessageFileAndLine) {
    try {
        TLX_ASSERT(1 + 1 == 3, u"calcul");
        FAIL();
    } catch (const EAssertionFailed& e) {
        EXPECT_EQ(e.Message().rfind(u"calcul (", 0), 0u);
        EXPECT_NE(e.Message().find(u"GestionAssertions_test.cpp, ligne "), String::npos);
    }
    try {
        TLX_ASSERT(false);
        FAIL();
    } catch (const EAssertionFailed& e) {
        EXPECT_EQ(e.Message().rfind(u"Echec de l'assertion (", 0), 0u);
    }
    TLX_ASSERT(true, u"jamais évalué");
}

TEST_F(Assertions, InstalledHandlerUnderStdOptionCallsTheReplacedOne) {
    InstallerGestionAssertions();
    OptionsLibrairies.assertions.asm_int_3 = cAssertStd;
    EXPECT_THROW(Echouer(u"x"), EAssertionFailed);
    EXPECT_TRUE(g_boites.empty());
}

TEST_F(Assertions, AsmInt3BreaksOnlyWithADebugger) {
    InstallerGestionAssertions();
    OptionsLibrairies.assertions.asm_int_3 = cAssertAsmInt3;
    EXPECT_NO_THROW(Echouer(u"x"));
    EXPECT_EQ(g_pointsArret, 0);
    g_debogueur = true;
    Echouer(u"x");
    EXPECT_EQ(g_pointsArret, 1);
    EXPECT_TRUE(g_boites.empty());
}

TEST_F(Assertions, DialogTextsTitlesAndConfirmation) {
    InstallerGestionAssertions();
    OptionsLibrairies.assertions.asm_int_3 = cAssertDialogue;
    struct Cas {
        String Message, Titre, Texte;
    };
    const Cas cas[] = {
        {u"Index négatif", u"Assertion non valide : Index négatif",
         u"Index négatif\r\n\r\nsource.pas (ligne 12)"},
        {u"  ", u"Assertion non valide : source.pas (ligne 12)",
         u"(Aucun message)\r\n\r\nsource.pas (ligne 12)"},
        {u"Echec de l'assertion", u"Echec de l'assertion",
         u"Echec de l'assertion\r\n\r\nsource.pas (ligne 12)"},
    };
    int site = 0;
    for (const auto& c : cas) {
        SCOPED_TRACE(ToUtf8(c.Message));
        g_boites.clear();
        Repondre({IDCANCEL, IDNO, IDNO}); // ignore, change of mind, continue
        AssertErrorProc(c.Message, u"/src/unites/source.pas", 12, &site);
        ASSERT_EQ(g_boites.size(), 3u);
        EXPECT_EQ(g_boites[0].Caption, c.Titre);
        EXPECT_EQ(g_boites[0].Text, c.Texte);
        EXPECT_EQ(g_boites[0].Style, MB_YESNOCANCEL | MB_ICONERROR | MB_TASKMODAL);
        EXPECT_EQ(g_boites[0].Noms[IDYES], u"Arrêter (INT3)");
        EXPECT_EQ(g_boites[0].Noms[IDNO], u"Continuer");
        EXPECT_EQ(g_boites[0].Noms[IDCANCEL], u"Tjs ignorer");
        EXPECT_EQ(g_boites[0].Noms[IDOK], u"");
        EXPECT_EQ(g_boites[1].Caption, u"Confirmation");
        EXPECT_EQ(g_boites[1].Text, u"Etes vous certains de vouloir désactiver cette assertion ?\r\n\r\n"
                                    u"/src/unites/source.pas\r\nLigne : 12\r\n\r\n"
                                    u"(Cliquez sur \"Non\" pour revenir à l'écran précédent)");
        EXPECT_EQ(g_boites[1].Style, MB_YESNO | MB_ICONQUESTION | MB_TASKMODAL);
        EXPECT_EQ(g_boites[1].Noms[IDYES], u"");
        EXPECT_EQ(g_boites[2].Caption, c.Titre); // back to the dialog after "Non"
    }
}

TEST_F(Assertions, IgnoredAlwaysShowsNothingAgainUntilReinstalled) {
    InstallerGestionAssertions();
    OptionsLibrairies.assertions.asm_int_3 = cAssertDialogue;
    Repondre({IDCANCEL, IDYES});
    Echouer(u"une fois");
    EXPECT_EQ(g_boites.size(), 2u);
    Echouer(u"une fois");
    EXPECT_EQ(g_boites.size(), 2u);

    TLX_ASSERT(false, u"un autre site"); // another assertion still asks
    EXPECT_EQ(g_boites.size(), 3u);

    InstallerGestionAssertions(); // empties the ignored ones
    Echouer(u"une fois");
    EXPECT_EQ(g_boites.size(), 4u);
}

TEST_F(Assertions, BreakWithoutDebuggerExplainsAndComesBack) {
    InstallerGestionAssertions();
    OptionsLibrairies.assertions.asm_int_3 = cAssertDialogue;
    Repondre({IDYES, IDOK, IDNO});
    Echouer(u"x");
    ASSERT_EQ(g_boites.size(), 3u);
    EXPECT_EQ(g_boites[1].Caption, u"Opération impossible");
    EXPECT_EQ(g_boites[1].Text.rfind(
                  u"Aucun débugger n'a été détecté.\r\nVeuiller attacher un debugger au processus "
                  u"actuel.\r\n\r\n/",
                  0),
              0u);
    EXPECT_EQ(g_boites[1].Style, MB_ICONERROR | MB_TASKMODAL);
    EXPECT_EQ(g_boites[2].Noms[IDYES], u"Arrêter (INT3)");
    EXPECT_EQ(g_pointsArret, 0);
}

TEST_F(Assertions, BreakWithDebuggerStopsThereAfterTellingIt) {
    InstallerGestionAssertions();
    OptionsLibrairies.assertions.asm_int_3 = cAssertDialogue;
    g_debogueur = true;
    Repondre({IDYES});
    int site = 0;
    AssertErrorProc(u"m", u"/src/a.pas", 7, &site);
    EXPECT_EQ(g_pointsArret, 1);
    ASSERT_EQ(g_sortieDebogueur.size(), 1u);
    EXPECT_EQ(g_sortieDebogueur[0], "Assertion non valide /src/a.pas(7) :m");
}

// The decision goes to the application's journal with the failure.
TEST_F(Assertions, EachDecisionIsJournaled) {
    InstallerGestionAssertions();
    OptionsLibrairies.assertions.asm_int_3 = cAssertDialogue;
    ComPtr<TJournauxEssai> journaux(new TJournauxEssai(true));
    TSingletonDictionnaireExtensions::AjouterExtension(IJournauxEvenements::IID, journaux.get());
    int site = 0;
    Repondre({IDNO});
    AssertErrorProc(u"m", u"/src/a.pas", 7, &site);
    Repondre({IDCANCEL, IDYES});
    AssertErrorProc(u"m", u"/src/a.pas", 7, &site);
    TSingletonDictionnaireExtensions::SupprimerExtension(IJournauxEvenements::IID);
    EXPECT_EQ(journaux->Lignes,
              (std::vector<String>{
                  u"Application|Anomalie|Assertion non valide : m|m\r\n\r\na.pas (ligne 7)\r\nExécution continuée",
                  u"Application|Anomalie|Assertion non valide : m|m\r\n\r\na.pas (ligne 7)\r\nAssertion ignorée désormais"}));
}

TEST_F(Assertions, WithoutDisplayTheDialogContinues) {
    DefinirAfficheurMessageBox(nullptr);
    EXPECT_EQ(AfficherEchecAssertion(u"t", u"x", u"c"), cEchecAssertionContinuer);
}

TEST_F(Assertions, RemovalPutsTheReplacedHandlerBackUnlessAnotherTookOver) {
    const TAssertErrorProc avant = AssertErrorProc;
    InstallerGestionAssertions();
    const TAssertErrorProc installe = AssertErrorProc;
    EXPECT_NE(installe, avant);
    InstallerGestionAssertions(); // a second installation keeps the first saved handler
    RetirerGestionAssertions();
    EXPECT_EQ(AssertErrorProc, avant);

    InstallerGestionAssertions();
    const TAssertErrorProc autre = [](const String&, const String&, int32_t, const void*) {};
    AssertErrorProc = autre;
    RetirerGestionAssertions();
    EXPECT_EQ(AssertErrorProc, autre);

    AssertErrorProc = installe; // the other one leaves: the replaced handler is still known
    RetirerGestionAssertions();
    EXPECT_EQ(AssertErrorProc, avant);
}

TEST(TypeNomsBoutons, ClearEmptiesEveryName) {
    TypeNomsBoutons n;
    n[1] = u"a";
    n[11] = u"b";
    n.Clear();
    for (int i = 1; i <= 11; ++i) EXPECT_TRUE(n[i].empty());
    EXPECT_THROW(n[12], std::out_of_range);
}

} // namespace
