#include "foundation/rtl/TexteCompact.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/InfosChamps.h"
#include "foundation/rtl/Encoding.h"
#include "foundation/rtl/Streams.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <thread>
#include <vector>

// A record and its twin with String fields: the compact one must write the same bytes.
struct TypeTexteCompactEssai {
    uint32_t Ident;
    TTexteCompact Nom;
    TTexteCompact Vide;
};
TLX_RECORD(TypeTexteCompactEssai, Ident, Nom, Vide)

struct TypeTexteLongEssai {
    uint32_t Ident;
    String Nom;
    String Vide;
};
TLX_RECORD(TypeTexteLongEssai, Ident, Nom, Vide)

namespace {

// Texts of each form: Latin-1 units (one byte kept), wider units (two), the boundaries between
// them, a surrogate pair and an embedded zero unit; lengths on each side of the longest text with
// a one-byte header (63 units), narrow and wide, and one past 255 units.
const String kTextesCompacts[] = {
    u"a",   u"Import du 12 : classes 6A", u"Zoé \u00FF", u"\u0100", u"x\u20ACy", u"\U0001F600", String(u"a\0b", 3),
    u"\u00FF\u0100", String(63, u'c'), String(64, u'c'), String(62, u'c') + u"\u0100", String(64, u'\u0100'),
    String(300, u'\u00E9')};

TEST(TexteCompact, KeepsEveryTextOfEitherFormUnchanged) {
    for (const String& texte : kTextesCompacts) {
        SCOPED_TRACE(ToUtf8(texte));
        const TTexteCompact compact = texte;
        EXPECT_EQ(compact.Texte(), texte);
        EXPECT_EQ(compact.size(), texte.size());
        EXPECT_FALSE(compact.empty());
        EXPECT_TRUE(compact == texte);
        EXPECT_FALSE(compact == texte + u"z");
        EXPECT_FALSE(compact == texte.substr(0, texte.size() - 1));

        TTexteCompact copie = compact;
        EXPECT_TRUE(copie == compact);
        TTexteCompact deplace = std::move(copie);
        EXPECT_TRUE(copie.empty());
        EXPECT_EQ(String(deplace), texte);
        const TTexteCompact& meme = deplace;
        deplace = meme; // self-assignment keeps the text
        EXPECT_EQ(deplace.Texte(), texte);
    }
    // The empty text holds no block and equals the empty String.
    TTexteCompact vide = u"";
    EXPECT_TRUE(vide.empty());
    EXPECT_TRUE(vide == String());
    EXPECT_TRUE(vide == TTexteCompact());
    vide = u"plein";
    vide.clear();
    EXPECT_EQ(vide.Texte(), u"");
}

TEST(TexteCompact, AssignmentsOverAHeldTextTakeEachNewValue) {
    // Blocks of equal size are reused in place: a narrow and a wide text of the same block size,
    // a shorter and a longer one, texts longer than the pool's blocks (kept apart) over each
    // other, over a short one and under it, then copies over held texts.
    // Across the two header forms: 62 Latin-1 units and 31 wide ones take blocks of one size.
    TTexteCompact texte = u"abcd";
    for (const String& suivant : {String(u"\u0100z"), String(u"wxyz"), String(u"ab"), String(u"Import du 1"),
                                  String(u"\u00E9\u00E8"), String(62, u'n'), String(31, u'\u0101'),
                                  String(64, u'n'), String(63, u'n'), String(70, u'\u0101'), String(300, u'l'),
                                  String(300, u'm'), String(200, u'\u0101'), String(5, u's'), String(400, u'\u0101'),
                                  String()}) {
        texte = suivant;
        EXPECT_EQ(texte.Texte(), suivant);
        TTexteCompact autre = u"1234";
        autre = texte;
        EXPECT_EQ(autre.Texte(), suivant);
        EXPECT_EQ(texte.Texte(), suivant);
    }
}

TEST(TexteCompact, TextFromLatin1BytesIsTheBlockOfItsStringForm) {
    // Lengths on each side of the header switch, bytes at the ASCII and Latin-1 ends, each one
    // assigned over an empty text and over held texts (a block of the same size is reused).
    const std::string octets[] = {"", "a", std::string("\x7F\x80\xFF\x00z", 5), std::string(63, 'c'),
                                  std::string(64, '\xE9'), std::string(300, '\x80')};
    for (const std::string& o : octets) {
        SCOPED_TRACE(o.size());
        const auto* u = reinterpret_cast<const unsigned char*>(o.data());
        const String texte(u, u + o.size());
        for (const String& avant : {String(), String(o.size(), u'q'), String(u"\u0100\u0101"), String(70, u'r')}) {
            TTexteCompact compact = avant;
            compact.AffecterLatin1(u, o.size());
            EXPECT_TRUE(compact == TTexteCompact(texte)); // headers included
            EXPECT_EQ(compact.Texte(), texte);
            EXPECT_EQ(compact.empty(), o.empty());

            const unsigned char* unites = nullptr;
            size_t n = 99;
            ASSERT_TRUE(compact.UnitesLatin1(unites, n));
            ASSERT_EQ(n, o.size());
            if (n) {
                EXPECT_EQ(std::memcmp(unites, o.data(), n), 0);
            }
        }
    }
    // A wide text has no byte form.
    const unsigned char* unites;
    size_t n;
    EXPECT_FALSE(TTexteCompact(u"a\u0100").UnitesLatin1(unites, n));
    EXPECT_FALSE(TTexteCompact(String(64, u'\u20AC')).UnitesLatin1(unites, n));
}

TEST(TexteCompact, TextsDifferingOnlyInTheirWideUnitsAreDifferent) {
    // U+00E9 and U+01E9 have the same low byte: the forms must not be confused.
    EXPECT_FALSE(TTexteCompact(u"\u00E9") == TTexteCompact(u"\u01E9"));
    EXPECT_FALSE(TTexteCompact(u"\u00E9") == String(u"\u01E9"));
    EXPECT_FALSE(TTexteCompact(u"\u01E9") == String(u"\u00E9"));
    EXPECT_FALSE(TTexteCompact(u"ab") == TTexteCompact(u"a"));
    EXPECT_FALSE(TTexteCompact() == TTexteCompact(u"a"));
}

TEST(TexteCompact, RecordWritesTheBytesOfItsStringTwinAndReadsThemBack) {
    const TypeTexteLongEssai longue{7, u"Zoé \u20AC", u""};
    const TypeTexteCompactEssai compacte{7, longue.Nom, longue.Vide};
    auto ecrire = [](const void* ARecord, const TTypeInfo* AType) {
        TMemoryStream flux;
        TBinaryFormatter f(TEncoding::UTF8(), true, &flux, false);
        for (size_t i = 0; i < AType->NbChamps; ++i)
            f.Write(static_cast<const char*>(ARecord) + AType->Champs[i].Offset, AType->Champs[i].Type);
        flux.SetPosition(0);
        TBytes octets(size_t(flux.Size()));
        flux.Read(octets.data(), int32_t(octets.size()));
        return octets;
    };
    const TBytes attendu = ecrire(&longue, TypeInfo<TypeTexteLongEssai>());
    EXPECT_EQ(ecrire(&compacte, TypeInfo<TypeTexteCompactEssai>()), attendu);

    TPointerStream lecture(attendu.data(), int64_t(attendu.size()));
    TBinaryFormatter l(TEncoding::UTF8(), true, &lecture, false);
    TypeTexteCompactEssai relu{0, u"ancien", u"ancien"};
    for (const TChampInfo& champ : std::span(TypeInfo<TypeTexteCompactEssai>()->Champs, 3))
        l.Read(reinterpret_cast<char*>(&relu) + champ.Offset, champ.Type);
    EXPECT_EQ(relu.Ident, 7u);
    EXPECT_EQ(relu.Nom.Texte(), longue.Nom);
    EXPECT_TRUE(relu.Vide.empty());
}

TEST(TexteCompact, FieldInformationComparesShowsAndDiffsItAsAString) {
    TInfosChamps infos(TypeInfo<TypeTexteCompactEssai>());
    const TInfoChamp* nom = infos.GetInfoChamp(u"Nom");
    ASSERT_NE(nom, nullptr);
    ASSERT_NE(nom->Comparateur(), nullptr);
    const TTexteCompact a = u"abc", b = u"abd";
    EXPECT_LT(nom->Comparateur()(&a, &b), 0);
    EXPECT_GT(nom->Comparateur()(&b, &a), 0);
    EXPECT_EQ(nom->Comparateur()(&a, &a), 0);

    const TypeTexteCompactEssai r{1, u"Zoé", u""};
    EXPECT_EQ(nom->StrContenuChamp(&r), u"Zoé");
    TypeTexteCompactEssai s = r;
    EXPECT_TRUE(infos.CompareContenus(&r, &s).empty());
    s.Nom = u"Zoe";
    const TInfoChampDynArray differents = infos.CompareContenus(&r, &s);
    ASSERT_EQ(differents.size(), 1u);
    EXPECT_EQ(differents[0], nom);
}

// The number of the block a text holds (a text is that one number).
uint32_t BlocDe(const TTexteCompact& ATexte) {
    uint32_t bloc;
    std::memcpy(&bloc, &ATexte, sizeof bloc);
    return bloc;
}

// A text of AUnites narrow units that names its maker and rank.
String TexteNumerote(int32_t AFil, int32_t ARang, size_t AUnites) {
    String t = FromUtf8(std::to_string(AFil) + "/" + std::to_string(ARang) + ":");
    t.resize(std::max(AUnites, t.size()), u'x');
    return t;
}

// Texts made on one thread and freed on another, while every thread makes and frees more: no
// block serves two texts at once, whichever thread's list or the pool it went through.
TEST(TexteCompact, TextsMadeAndFreedAcrossThreadsKeepTheirOwnBlocks) {
    constexpr int32_t Fils = 4, Nombre = 3000;
    const auto longueur = [](int32_t ARang) { return size_t(8 + ARang % 90); };
    std::vector<std::vector<TTexteCompact>> faits(Fils);
    {
        std::vector<std::thread> fils;
        for (int32_t f = 0; f < Fils; ++f)
            fils.emplace_back([&, f] {
                for (int32_t i = 0; i < Nombre; ++i) faits[size_t(f)].emplace_back(TexteNumerote(f, i, longueur(i)));
            });
        for (std::thread& t : fils) t.join();
    }
    // Each thread frees every other text of its neighbour's and makes as many of its own.
    std::vector<std::vector<TTexteCompact>> refaits(Fils);
    {
        std::vector<std::thread> fils;
        for (int32_t f = 0; f < Fils; ++f)
            fils.emplace_back([&, f] {
                std::vector<TTexteCompact>& voisin = faits[size_t((f + 1) % Fils)];
                for (int32_t i = 0; i < Nombre; i += 2) {
                    voisin[size_t(i)].clear();
                    refaits[size_t(f)].emplace_back(TexteNumerote(Fils + f, i, longueur(i + 1)));
                }
            });
        for (std::thread& t : fils) t.join();
    }
    std::set<uint32_t> blocs;
    for (int32_t f = 0; f < Fils; ++f) {
        for (int32_t i = 0; i < Nombre; ++i) {
            const TTexteCompact& t = faits[size_t(f)][size_t(i)];
            if (i % 2 == 0) {
                ASSERT_TRUE(t.empty());
                continue;
            }
            ASSERT_EQ(t.Texte(), TexteNumerote(f, i, longueur(i)));
            ASSERT_TRUE(blocs.insert(BlocDe(t)).second);
        }
        for (size_t i = 0; i < refaits[size_t(f)].size(); ++i) {
            const TTexteCompact& t = refaits[size_t(f)][i];
            ASSERT_EQ(t.Texte(), TexteNumerote(Fils + f, int32_t(2 * i), longueur(int32_t(2 * i) + 1)));
            ASSERT_TRUE(blocs.insert(BlocDe(t)).second);
        }
    }
}

// The blocks a thread freed serve other threads once it ended: none stays with the thread.
TEST(TexteCompact, AnEndedThreadsFreedBlocksServeTheOthers) {
    constexpr size_t Unites = 177; // a block size no other test uses
    constexpr int32_t Nombre = 1000;
    std::set<uint32_t> liberes;
    std::thread([&] {
        std::vector<TTexteCompact> textes;
        for (int32_t i = 0; i < Nombre; ++i) textes.emplace_back(TexteNumerote(0, i, Unites));
        for (const TTexteCompact& t : textes) liberes.insert(BlocDe(t));
    }).join();
    ASSERT_EQ(liberes.size(), size_t(Nombre));
    // A few more texts than blocks freed: a thread's lists may also hold blocks cut for texts
    // it did not make.
    std::vector<TTexteCompact> textes;
    for (int32_t i = 0; i < Nombre + 128; ++i) {
        textes.emplace_back(TexteNumerote(1, i, Unites));
        liberes.erase(BlocDe(textes.back()));
    }
    EXPECT_TRUE(liberes.empty()) << liberes.size() << " blocks stayed with the ended thread";
}

// Slabs made ahead on one thread serve the texts another makes, past them too, and those left
// over go back: no slab is cut twice nor freed under a text.
TEST(TexteCompact, SlabsMadeAheadOnOneThreadServeTextsMadeOnAnother) {
    constexpr int32_t Nombre = 2000; // about five slabs of 150-byte texts
    const auto longueur = [](int32_t ARang) { return size_t(100 + ARang % 100); };
    std::vector<TTexteCompact> textes;
    textes.reserve(2 * Nombre);
    for (const uint32_t ahead : {3u, 40u}) {
        PrevoirTranchesTextesCompacts(ahead);
        PrevoirTranchesTextesCompacts(2); // as many ahead already: none more
        std::thread([&, ahead] {
            for (int32_t i = 0; i < Nombre; ++i) textes.emplace_back(TexteNumerote(int32_t(ahead), i, longueur(i)));
        }).join();
        LibererTranchesTextesCompactsPrevues();
    }
    // Texts made after: none in a slab given back.
    std::vector<TTexteCompact> apres;
    for (int32_t i = 0; i < Nombre; ++i) apres.emplace_back(TexteNumerote(0, i, longueur(i)));
    std::set<uint32_t> blocs;
    for (size_t i = 0; i < textes.size(); ++i) {
        const int32_t rang = int32_t(i) % Nombre;
        ASSERT_EQ(textes[i].Texte(), TexteNumerote(i < size_t(Nombre) ? 3 : 40, rang, longueur(rang)));
        ASSERT_TRUE(blocs.insert(BlocDe(textes[i])).second);
    }
    for (int32_t i = 0; i < Nombre; ++i) {
        ASSERT_EQ(apres[size_t(i)].Texte(), TexteNumerote(0, i, longueur(i)));
        ASSERT_TRUE(blocs.insert(BlocDe(apres[size_t(i)])).second);
    }
}

} // namespace
