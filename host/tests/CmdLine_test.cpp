#include "host/CmdLine.h"
#include "host/ParametresProcessus.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

void Ligne(std::vector<String> AParametres) {
    AParametres.insert(AParametres.begin(), u"/opt/tlx/tlxserveur");
    DefinirParametresProcessus(std::move(AParametres));
}

String Valeur(const String& ACommutateur, bool* ATrouve = nullptr) {
    String v = u"<inchangée>";
    bool t = TCmdLine::ValeurParam(ACommutateur, v);
    if (ATrouve) *ATrouve = t;
    return v;
}

TEST(CmdLine, DoubleDashEndsTheProgramsParameters) {
    Ligne({u"-Identifiant", u"X", u"--", u"-Titre", u"Y"});
    EXPECT_EQ(TCmdLine::ParamCount(), 2);
    bool trouve;
    EXPECT_EQ(Valeur(u"Titre", &trouve), u"<inchangée>");
    EXPECT_FALSE(trouve);
    EXPECT_EQ(Valeur(u"Identifiant"), u"X");
    std::vector<String> dbg;
    TCmdLine::ParamsDbg(dbg);
    EXPECT_EQ(dbg, (std::vector<String>{u"-Titre", u"Y"}));
    String p;
    TCmdLine::ParamStr(3, p);
    EXPECT_EQ(p, u"");
    TCmdLine::ParamStr(0, p);
    EXPECT_EQ(p, u"/opt/tlx/tlxserveur");
}

TEST(CmdLine, LoneDoubleDash) {
    Ligne({u"--"});
    EXPECT_EQ(TCmdLine::ParamCount(), 0);
    std::vector<String> dbg{u"x"};
    TCmdLine::ParamsDbg(dbg);
    EXPECT_TRUE(dbg.empty());
    Ligne({u"-a", u"b"}); // a new list is counted again
    EXPECT_EQ(TCmdLine::ParamCount(), 2);
}

TEST(CmdLine, SwitchesArePrefixedAndCaseSensitive) {
    Ligne({u"/Identifiant", u"X", u"-identifiant", u"Z"});
    EXPECT_TRUE(TCmdLine::IemeParametreEst(1, u"Identifiant"));
    EXPECT_FALSE(TCmdLine::IemeParametreEst(3, u"Identifiant"));
    EXPECT_FALSE(TCmdLine::IemeParametreEst(2, u"Identifiant"));
    EXPECT_EQ(Valeur(u"Identifiant"), u"X");
}

TEST(CmdLine, ASwitchWithoutValueIsPresentWithAnEmptyValue) {
    Ligne({u"-Identifiant"});
    bool trouve;
    EXPECT_EQ(Valeur(u"Identifiant", &trouve), u"");
    EXPECT_TRUE(trouve);

    Ligne({u"-Titre", u"-Groupe"});
    EXPECT_EQ(Valeur(u"Groupe", &trouve), u"");
    EXPECT_TRUE(trouve);
    EXPECT_EQ(Valeur(u"Titre"), u"-Groupe");
}

TEST(CmdLine, UnknownSwitches) {
    struct Cas {
        std::vector<String> ligne;
        const char16_t* inconnu; // null: none
    } cas[] = {
        {{u"-svc"}, nullptr},
        {{u"/SVC", u"-InstallerServiceNT", u"-Identifiant", u"-x", u"-Titre", u"/y"}, nullptr},
        {{u"positionnel", u"-install", u"-UnitTests"}, nullptr},
        {{u"-Inconnu"}, u"-Inconnu"},
        {{u"-identifiant", u"X"}, u"-identifiant"},
        {{u"-UnitTests", u"/etc/passwd", u"/tmp"}, nullptr}, // paths of files or folders
        {{u"-UnitTests", u"/tlx-absent/x"}, u"/tlx-absent/x"},
        {{u"-", u"x"}, u"-"},
        {{u"--", u"-Inconnu"}, nullptr},
    };
    for (auto& c : cas) {
        Ligne(c.ligne);
        String p = u"<aucun>";
        bool inconnu = TCmdLine::CommutateurInconnu(p);
        SCOPED_TRACE(ToUtf8(c.ligne[0]));
        EXPECT_EQ(inconnu, c.inconnu != nullptr);
        EXPECT_EQ(p, c.inconnu ? String(c.inconnu) : String(u"<aucun>"));
    }
}

// Each known switch has its line in the help, which the usual words ask for.
TEST(CmdLine, HelpListsTheSwitches) {
    for (const char16_t* mot : {u"--help", u"-h", u"-?"}) {
        Ligne({u"-UnitTests", mot});
        EXPECT_TRUE(TCmdLine::AideDemandee()) << ToUtf8(mot);
    }
    Ligne({u"--", u"--help"});
    EXPECT_FALSE(TCmdLine::AideDemandee());
    Ligne({u"-help"});
    EXPECT_FALSE(TCmdLine::AideDemandee());

    const String aide = TCmdLine::Aide(u"tlxserveur");
    EXPECT_EQ(aide.rfind(u"Utilisation : tlxserveur [commutateurs]\n", 0), 0u);
    for (const char16_t* c : {u"  -svc ", u"\n  -InstallerServiceNT ", u"\n  -Identifiant <valeur> ",
                              u"\n  -logerreurbase <valeur> ", u"\n  -fenetres ", u"\n  --help, -h, -? "})
        EXPECT_NE(aide.find(c), String::npos) << ToUtf8(c);
    // The environment it reads follows, then what the program adds (where its files are).
    for (const char16_t* v : {u"\n\nVariables d'environnement :\n  TLX_FICHIER_MOT_DE_PASSE_SPR ",
                              u"\n  CREDENTIALS_DIRECTORY ", u"\n  STATE_DIRECTORY, XDG_DATA_HOME ",
                              u"\n  CONFIGURATION_DIRECTORY, XDG_CONFIG_HOME ", u"\n  TLX_LOCK_DIR "})
        EXPECT_NE(aide.find(v), String::npos) << ToUtf8(v);
    EXPECT_EQ(std::count(aide.begin(), aide.end(), u'\n'), 4 + 16 + 2 + 10);
    EXPECT_TRUE(TCmdLine::Aide(u"tlxserveur", u"Fichier des paramètres : /a").ends_with(u"\n\nFichier des paramètres : /a"));
}

} // namespace
