#include "foundation/diagnostics/Logger.h"
#include "foundation/diagnostics/TextStorage.h"
#include "foundation/rtl/Streams.h"
#include "platform/Debogueur.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// A logger into a string storage, whose text the test reads.
struct TLoggerChaine : TLogger {
    TLoggerChaine() : TLogger(std::make_unique<TStringStorage>()) {}
    String Texte() const { return static_cast<TStringStorage&>(Storage()).GetAsString(); }
};

// A debug logger whose memory the test reads.
struct TDbgLoggerTest : TDbgTagLogger {
    String Texte() const {
        TMemoryStream& flux = FDbgStorage->MemStream();
        return FromUtf8(std::string_view(static_cast<const char*>(flux.Memory()), size_t(flux.Size())));
    }
};

std::vector<std::string> g_sortieDebogueurLogger;
const platform::TDebogueur DebogueurSimule{nullptr, nullptr,
                                           [](std::string_view t) { g_sortieDebogueurLogger.emplace_back(t); }};

TEST(Logger, PrefixesStartEveryLine) {
    TLoggerChaine l;
    l.PushPrefixe(u"P");
    l.ad(u"A").adln();
    l.ad(u"B").adln();
    EXPECT_EQ(l.Texte(), u"PA\r\nPB\r\n");
}

TEST(Logger, APrefixChangeWaitsForTheNextLineOnceTheLineHasBegun) {
    TLoggerChaine l;
    l.PushPrefixe(u"P").ad(u"x").PushPrefixe(u"Q").adln(); // Q comes too late for this line
    l.ad(u"y").adln();
    l.PopPrefixe().ad(u"z").adln(); // at the start of a line: takes effect
    l.ad(u"w").PopPrefixe().adln(); // too late again: P stays on this line
    l.ad(u"v").PopPrefixe().adln(); // no prefix left: nothing happens
    EXPECT_EQ(l.Texte(), u"Px\r\nPQy\r\nPz\r\nPw\r\nv\r\n");
}

TEST(Logger, TypedValuesAndFormats) {
    TLoggerChaine l;
    l.ad(1.5).ad_().ad(uint16_t(65535)).ad_(-3).ad_(4000000000u).ad(true).ad_().adln(false);
    l.ad_(u"texte").adln(u"fin");
    l.adfln(u"%s=%d", {u"n", 3});
    EXPECT_EQ(l.Texte(), u"1,5 65535-3 4000000000 true false\r\ntexte fin\r\nn=3\r\n");
}

TEST(Logger, ClearEmptiesTheStorageAndRestartsTheLine) {
    TLoggerChaine l;
    l.PushPrefixe(u"> ").ad(u"a");
    l.Clear();
    l.ad(u"b").adln();
    EXPECT_EQ(l.Texte(), u"> b\r\n");
}

TEST(Logger, NilLoggerIsSharedAndSilent) {
    TNilLogger& nil = TNilLogger::Instance();
    EXPECT_EQ(&nil, &TNilLogger::Instance());
    EXPECT_EQ(&nil.ad(u"x").adln(), &nil);
}

struct StyleAttendu {
    const char* Nom;
    void (TDbgIndenter::*Choisir)();
    const char16_t* Texte;
};

TEST(Logger, IndentStyles) {
    const StyleAttendu styles[] = {
        {"arrow", &TDbgIndenter::IndentArrow, u"--> X\r\n  *** Y\r\n<-- X\r\n"},
        {"xml", &TDbgIndenter::IndentXML,
         u"<node name=\"X\">\r\n  <log val=\"Y\"/>\r\n</node> <!-- X -->\r\n"},
        {"yaml", &TDbgIndenter::IndentYAML, u"X\r\n  log : Y\r\n"},
    };
    for (const StyleAttendu& s : styles) {
        SCOPED_TRACE(s.Nom);
        TDbgLoggerTest l;
        (l.*s.Choisir)();
        {
            ComPtr<IIndentInterface> bloc = l.push(u"X");
            l.logln(u"Y");
        }
        EXPECT_EQ(l.Texte(), s.Texte);
    }
}

TEST(Logger, NestedBlocksAndPiecesOfLogLines) {
    TDbgLoggerTest l;
    {
        ComPtr<IIndentInterface> a = l.push(u"A");
        ComPtr<IIndentInterface> b = l.push(u"B");
        l.log_(u"1").ad(u"2").adln();
        l.log(u"3").adln(4);
    }
    l.FermerBloc(); // none open: nothing
    EXPECT_EQ(l.Texte(), u"--> A\r\n  --> B\r\n    *** 1 2\r\n    *** 34\r\n  <-- B\r\n<-- A\r\n");
}

TEST(Logger, TaggedObjectsOnly) {
    TDbgLoggerTest l;
    l.IndentYAML();
    int objet = 0, autre = 0;
    l.Tag(&objet);
    EXPECT_TRUE(l.isTagged(&objet));
    EXPECT_TRUE(l.isNotTagged(&autre));
    EXPECT_EQ(&l.log(&autre, u"non").adln(u"non plus"), &TNilLogger::Instance());
    EXPECT_FALSE(l.push(&autre, u"bloc"));
    l.logln(&objet, u"oui");
    {
        ComPtr<IIndentInterface> bloc = l.push(&objet, u"B");
        EXPECT_TRUE(bloc);
        l.log_(&objet, u"dedans").adln();
    }
    l.Untag(&objet);
    l.logln(&objet, u"plus");
    l.Tag(&autre);
    l.ClearTags();
    EXPECT_TRUE(l.isNotTagged(&autre));
    EXPECT_EQ(l.Texte(), u"log : oui\r\nB\r\n  log : dedans \r\n");
}

TEST(Logger, MirrorsAndDump) {
    platform::DefinirDebogueur(&DebogueurSimule);
    g_sortieDebogueurLogger.clear();
    TDbgLoggerTest l;
    l.ToDebugString();
    l.ad(u"vu").adln();
    l.Silent();
    l.ad(u"tu").adln();
    EXPECT_EQ(g_sortieDebogueurLogger, std::vector<std::string>{"vu"});

    const std::filesystem::path chemin =
        std::filesystem::temp_directory_path() / ("tlx-logger-" + std::to_string(getpid()) + ".txt");
    l.Dump(FromUtf8(chemin.string()));
    std::ifstream fichier(chemin, std::ios::binary);
    std::stringstream contenu;
    contenu << fichier.rdbuf();
    EXPECT_EQ(contenu.str(), "vu\r\ntu\r\n");
    std::filesystem::remove(chemin);

    l.Dump(FromUtf8((chemin / "absent" / "x.txt").string()));
    EXPECT_EQ(g_sortieDebogueurLogger.back(), "Debug Logger : save to file failed");
    platform::DefinirDebogueur(nullptr);
}

TEST(Logger, ProcessDebugLoggerWritesYaml) {
    EXPECT_EQ(DebugLogger().IndentStyle(), indYAML);
    EXPECT_EQ(&DebugLogger(), &DebugLogger());
}

} // namespace
