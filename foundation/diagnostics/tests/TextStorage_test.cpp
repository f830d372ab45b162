#include "foundation/diagnostics/TextStorage.h"
#include "foundation/product/DialogueAssertion.h"
#include "foundation/rtl/Streams.h"
#include "platform/Debogueur.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

std::vector<String> g_lignes;

class TStockageLignes : public TStringBuffer {
public:
    void flush(const String& aStr) override { g_lignes.push_back(aStr); }
};

class TMemoTest : public TMemoSortie {
public:
    void AjouterLigne(const String& ALigne) override { Lignes.push_back(ALigne); }
    void DefilerEnBas() override { ++Defilements; }
    std::vector<String> Lignes;
    int Defilements = 0;
};

std::string Octets(TMemoryStream& AFlux) {
    return std::string(static_cast<const char*>(AFlux.Memory()), size_t(AFlux.Size()));
}

TEST(TextStorage, StringStorageKeepsEverything) {
    TStringStorage s;
    s.ad(u"a");
    s.ad_();
    s.ad(u"b");
    s.adln();
    EXPECT_EQ(s.GetAsString(), u"a b\r\n");
    s.clear();
    EXPECT_EQ(s.GetAsString(), u"");
}

TEST(TextStorage, BufferHandsOverWholeLinesAndThePendingOneWhenDeleted) {
    g_lignes.clear();
    auto* s = new TStockageLignes;
    s->ad(u"un");
    s->ad_();
    s->adln();
    s->adln();
    s->ad(u"deux");
    EXPECT_EQ(g_lignes, (std::vector<String>{u"un ", u""}));
    delete s;
    EXPECT_EQ(g_lignes, (std::vector<String>{u"un ", u"", u"deux"}));

    g_lignes.clear();
    delete new TStockageLignes; // nothing pending: nothing flushed
    EXPECT_TRUE(g_lignes.empty());
}

TEST(TextStorage, MemoReceivesLinesAndScrolls) {
    TMemoTest memo;
    auto* s = new TMemoStorage(&memo);
    s->ad(u"x");
    s->adln();
    s->ad(u"perdu");
    s->clear();
    delete s;
    EXPECT_EQ(memo.Lignes, std::vector<String>{u"x"});
    EXPECT_EQ(memo.Defilements, 1);
}

TEST(TextStorage, Utf8StreamGetsExactBytes) {
    TMemoryStream flux;
    TMemStreamStorage s(&flux);
    s.ad(u"é");
    s.ad(u"");
    s.ad_();
    s.adln();
    EXPECT_EQ(Octets(flux), "\xC3\xA9 \r\n");
    s.clear();
    EXPECT_EQ(flux.Size(), 0);
    s.ad(u"a");
    EXPECT_EQ(Octets(flux), "a");
}

TEST(TextStorage, DualStorageWritesBoth) {
    TStringStorage a, b;
    TDualStorage d(&a, &b);
    d.ad(u"x");
    d.ad_();
    d.adln();
    EXPECT_EQ(a.GetAsString(), u"x \r\n");
    EXPECT_EQ(b.GetAsString(), u"x \r\n");
    d.clear();
    EXPECT_EQ(a.GetAsString() + b.GetAsString(), u"");
}

std::vector<std::string> g_sortieDebogueurTextStorage;
std::vector<String> g_boites;

TEST(TextStorage, DebugAndDialogSinks) {
    const platform::TDebogueur debogueur{nullptr, nullptr,
                                         [](std::string_view t) { g_sortieDebogueurTextStorage.emplace_back(t); }};
    platform::DefinirDebogueur(&debogueur);
    DefinirAfficheurMessageBox(
        [](const String& ACaption, const String& AText, uint32_t AStyle, const TypeNomsBoutons&) {
            g_boites.push_back(ACaption + u"|" + AText + u"|" + IntToStr(AStyle));
            return IDOK;
        });
    auto* debug = new TDebugStorage;
    debug->ad(u"é");
    debug->adln();
    auto* dialogue = new TDialogStorage;
    dialogue->ad(u"ligne");
    delete dialogue;
    delete debug;
    DefinirAfficheurMessageBox(nullptr);
    platform::DefinirDebogueur(nullptr);
    EXPECT_EQ(g_sortieDebogueurTextStorage, std::vector<std::string>{"\xC3\xA9"});
    EXPECT_EQ(g_boites,
              std::vector<String>{u"Debug log|ligne|" + IntToStr(MB_OK | MB_ICONINFORMATION | MB_TASKMODAL)});
}

TEST(TextStorage, DbgStorageClosesTheLineOnBothAndSwapsItsMirror) {
    TDbgStorage s;
    auto mirroir = std::make_unique<TStringStorage>();
    TStringStorage* m = mirroir.get();
    s.SetMirror(std::move(mirroir));
    EXPECT_EQ(s.Mirror(), m);
    s.ad(u"<log val=\"v");
    s.SetLineEnd(u"\"/>");
    s.adln();
    s.ad(u"suite");
    s.adln();
    EXPECT_EQ(Octets(s.MemStream()), "<log val=\"v\"/>\r\nsuite\r\n");
    EXPECT_EQ(m->GetAsString(), u"<log val=\"v\"/>\r\nsuite\r\n");
    s.SetMirror(nullptr); // back to nothing
    s.ad(u"x");
    EXPECT_EQ(Octets(s.MemStream()), "<log val=\"v\"/>\r\nsuite\r\nx");
}

} // namespace
