#include "foundation/properties/SauvegardeurTLV.h"
#include "foundation/rtl/Streams.h"
#include "foundation/serialisation/tests/Octets.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using TypeValeurProp = TProprietes::TypeValeurProp;

TBytes EcrireTLVEssai(const TProprietes& AProps) {
    TMemoryStream flux;
    TSauvegardeurTLV::EcrireTLV(AProps, flux);
    return Contenu(flux);
}

int32_t LireTLVEssai(const TBytes& AOctets, TProprietes& AProps) {
    TMemoryStream flux;
    Remplir(flux, AOctets);
    return TSauvegardeurTLV::LireTLV(AProps, flux);
}

// An entry's name, tag and value length as a block holds them.
TBytes EnteteEntree(std::string_view ANom, uint8_t ATag, int32_t ATaille) {
    TBytes octets = Chaine(ANom);
    octets.push_back(ATag);
    for (int i = 0; i < 4; ++i) octets.push_back(uint8_t(uint32_t(ATaille) >> (8 * i)));
    return octets;
}

TEST(SauvegardeurTLV, EveryKindIsWrittenToTheByteAndReadBack) {
    TProprietes props;
    props.Ajouter(u"i", int32_t(-2));
    props.Ajouter(u"c", uint32_t(0x01020304));
    props.Ajouter(u"l", int64_t(5));
    props.Ajouter(u"e", (long double)1.0);
    props.Ajouter(u"s", u"é");
    props.Ajouter(u"v", u"");
    props.Ajouter(u"b", true);
    props.Ajouter(u"n.x", int32_t(7));
    TProprietes::TypeByteSet set;
    set.Include(9);
    props.Ajouter(u"t", set);
    props.AjouterBlob(u"o", "\xAA\xBB", 2);
    props.Ajouter(u"d", TDateTime(2.5));

    // The tree keeps its names sorted: that is the order written.
    const TBytes attendu =
        Hex("544C56746C76 0B000000") + EnteteEntree("b", 5, 1) + Hex("01") + EnteteEntree("c", 1, 4) +
        Hex("04030201") + EnteteEntree("d", 9, 8) + Hex("0000000000000440") + EnteteEntree("e", 3, 10) +
        Hex("0000000000000080FF3F") + EnteteEntree("i", 0, 4) + Hex("FEFFFFFF") + EnteteEntree("l", 2, 8) +
        Hex("0500000000000000") +
        // A sub-tree: no length, a block of its own.
        Chaine("n") + Hex("06") + Hex("544C56746C76 01000000") + EnteteEntree("x", 0, 4) + Hex("07000000") +
        EnteteEntree("o", 8, 2) + Hex("AABB") + EnteteEntree("s", 4, 2) + Hex("C3A9") + EnteteEntree("t", 7, 32) +
        Hex("0002") + TBytes(30, 0) + EnteteEntree("v", 4, 0);
    ASSERT_EQ(EcrireTLVEssai(props), attendu);
    TProprietes lu;
    ASSERT_EQ(LireTLVEssai(attendu, lu), 0);
    EXPECT_EQ(EcrireTLVEssai(lu), attendu);
    EXPECT_EQ(lu.Get(u"i", int32_t(0)), -2);
    EXPECT_EQ(lu.Get(u"c", uint32_t(0)), 0x01020304u);
    EXPECT_EQ(lu.Get(u"l", int64_t(0)), 5);
    EXPECT_EQ(lu.Get(u"e", (long double)0), 1.0L);
    EXPECT_EQ(lu.Get(u"s", u""), u"é");
    EXPECT_EQ(lu.Get(u"v", u"x"), u"");
    EXPECT_TRUE(lu.Get(u"b", false));
    EXPECT_EQ(lu.Get(u"n.x", int32_t(0)), 7);
    EXPECT_EQ(lu.GetBlob(u"o"), Hex("AABB"));
    EXPECT_EQ(lu.Get(u"d", TDateTime(0)).Valeur, 2.5);

}

TEST(SauvegardeurTLV, AnEmptyTreeIsTenBytes) {
    TProprietes vide;
    EXPECT_EQ(EcrireTLVEssai(vide), Hex("544C56746C76 00000000"));
    TProprietes lu;
    lu.Ajouter(u"a", int32_t(1));
    EXPECT_EQ(LireTLVEssai(Hex("544C56746C76 00000000"), lu), 0);
    EXPECT_EQ(lu.NbProprietes(), 0);
}

TEST(SauvegardeurTLV, WrongSizesAreSkippedAndUnknownKindsCounted) {
    const TBytes octets = Hex("544C56746C76 03000000") + EnteteEntree("b", 5, 4) + Hex("01000000") +
                          EnteteEntree("z", 12, 3) + Hex("010203") + EnteteEntree("i", 0, 4) + Hex("2A000000");
    TProprietes lu;
    EXPECT_EQ(LireTLVEssai(octets, lu), 1);
    EXPECT_FALSE(lu.ProprieteExiste(u"b"));
    EXPECT_FALSE(lu.ProprieteExiste(u"z"));
    EXPECT_EQ(lu.Get(u"i", int32_t(0)), 42);
}

TEST(SauvegardeurTLV, DamagedBlocksRaiseTheCorruptionError) {
    const TBytes entete = Hex("544C56746C76");
    const struct {
        const char* Cas;
        TBytes Octets;
        const char16_t* Message;
    } cas[] = {
        {"header", Hex("544C56746C77 00000000"), u"Header \"TLVtlv\" non respecté, trouvé $544C56746C77"},
        {"negative count", entete + Hex("FFFFFFFF"), u"Corruption : header indique -1 propriétés"},
        {"count beyond the bytes", entete + Hex("00000010"), u"Corruption : header indique 268435456 propriétés"},
        {"empty name", entete + Hex("01000000 00000000 00 00000000"), u"Corruption : nom de propriété vide"},
        {"negative size", entete + Hex("01000000") + EnteteEntree("a", 4, -1), u"Corruption : taille de propriété vide"},
        {"size beyond the bytes", entete + Hex("01000000") + EnteteEntree("a", 8, 0x7FFFFFFF),
         u"Corruption : 2147483647 octets annoncés, 0 restent dans le flux"},
        {"name beyond the bytes", entete + Hex("01000000 FFFFFF7F 61 00"),
         u"Corruption : 2147483647 octets annoncés, 2 restent dans le flux"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Cas);
        TProprietes lu;
        try {
            LireTLVEssai(c.Octets, lu);
            ADD_FAILURE() << "no error";
        } catch (const EExceptionSauvegardeurTLV& e) {
            EXPECT_EQ(e.Message(), c.Message);
        }
    }
    // A block cut inside a length fails as the stream does.
    TProprietes lu;
    EXPECT_THROW(LireTLVEssai(entete + Hex("01000000 01000000 61 00"), lu), EReadError);
}

TEST(SauvegardeurTLV, NestingIsBounded) {
    auto imbrique = [](int ANiveaux) {
        const TBytes niveau = Hex("544C56746C76 01000000") + Chaine("n") + Hex("06");
        TBytes octets;
        for (int i = 1; i < ANiveaux; ++i) octets.insert(octets.end(), niveau.begin(), niveau.end());
        return octets + Hex("544C56746C76 00000000");
    };
    TProprietes lu;
    EXPECT_EQ(LireTLVEssai(imbrique(TSauvegardeurTLV::ProfondeurMax), lu), 0);
    EXPECT_THROW(LireTLVEssai(imbrique(TSauvegardeurTLV::ProfondeurMax + 1), lu), EExceptionSauvegardeurTLV);
    EXPECT_THROW(LireTLVEssai(imbrique(100000), lu), EExceptionSauvegardeurTLV);
}

// A dotted name of ANiveaux names.
String NomProfond(int32_t ANiveaux) {
    String nom = u"n0";
    for (int32_t i = 1; i < ANiveaux; ++i) nom += u".n" + IntToStr(int64_t(i));
    return nom;
}

TEST(SauvegardeurTLV, TheDeepestNamesSaveAndReadBackAndOneLevelMoreIsRefused) {
    constexpr int32_t max = TProprietes::ProfondeurMax;
    TProprietes props;
    props.Ajouter(NomProfond(max), int32_t(42));
    const String vide = NomProfond(max - 2) + u".vide"; // an empty tree at the last level
    props.Ajouter(vide, new TProprietes);
    const TBytes octets = EcrireTLVEssai(props);
    TProprietes lu;
    EXPECT_EQ(LireTLVEssai(octets, lu), 0);
    EXPECT_EQ(lu.Get(NomProfond(max), 0), 42);
    EXPECT_EQ(lu.Profondeur(), max);
    EXPECT_EQ(EcrireTLVEssai(lu), octets);

    // Setting one level more is refused before anything is created, whatever makes it deeper:
    // the path, a sub-tree stored at the path, a path of many names.
    TProprietes sousArbre;
    sousArbre.Ajouter(u"a", int32_t(1));
    const struct {
        const char* Cas;
        std::function<void(TProprietes&)> Action;
    } cas[] = {
        {"a leaf", [](TProprietes& p) { p.Ajouter(NomProfond(max + 1), int32_t(1)); }},
        {"a sub-tree", [&](TProprietes& p) { p.Affecter(u"x." + NomProfond(max - 1), sousArbre.CreerCopie().release()); }},
        {"a copied tree", [&](TProprietes& p) { p.Affecter(u"y", lu.CreerCopie().release()); }},
        {"100,000 names", [](TProprietes& p) { p.Affecter(NomProfond(100000), true); }},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Cas);
        TProprietes p;
        EXPECT_THROW(c.Action(p), EExceptionProprietePathInvalide);
        EXPECT_EQ(p.NbProprietes(), 0);
    }

    // A tree grown deeper through a sub-tree's own operations is not written at all.
    TProprietes* feuille = lu.Get(vide, static_cast<TProprietes*>(nullptr));
    ASSERT_NE(feuille, nullptr);
    feuille->Ajouter(u"trop", new TProprietes);
    TMemoryStream flux;
    EXPECT_THROW(TSauvegardeurTLV::EcrireTLV(lu, flux), EExceptionSauvegardeurTLV);
    EXPECT_EQ(flux.Size(), 0);
}

TEST(SauvegardeurTLV, DottedNamesCountAgainstTheNestingBound) {
    // ABlocs nested blocks, the innermost holding one integer named ANom.
    auto bloc = [](int32_t ABlocs, const String& ANom) {
        const TBytes niveau = Hex("544C56746C76 01000000") + Chaine("b") + Hex("06");
        TBytes octets;
        for (int32_t i = 1; i < ABlocs; ++i) octets.insert(octets.end(), niveau.begin(), niveau.end());
        const std::string nom = ToUtf8(ANom);
        return octets + Hex("544C56746C76 01000000") + Chaine(nom) + Hex("00 04000000 07000000");
    };
    const struct {
        const char* Cas;
        int32_t Blocs;
        int32_t Noms;
        bool Lu;
    } cas[] = {
        {"one block, the deepest name", 1, TProprietes::ProfondeurMax, true},
        {"one block, one name more", 1, TProprietes::ProfondeurMax + 1, false},
        {"the deepest blocks, a plain name", TProprietes::ProfondeurMax, 1, true},
        {"the deepest blocks, a dotted name", TProprietes::ProfondeurMax, 2, false},
        {"half and half", 16, 17, true},
        {"half and half, one more", 17, 17, false},
        {"a name of 20,000 names", 1, 20000, false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Cas);
        TProprietes lu;
        const TBytes octets = bloc(c.Blocs, NomProfond(c.Noms));
        if (!c.Lu) {
            EXPECT_THROW(LireTLVEssai(octets, lu), EExceptionSauvegardeurTLV);
            continue;
        }
        EXPECT_EQ(LireTLVEssai(octets, lu), 0);
        EXPECT_EQ(lu.Profondeur(), c.Blocs + c.Noms - 1);
        // What was read writes and reads back.
        TProprietes relu;
        EXPECT_EQ(LireTLVEssai(EcrireTLVEssai(lu), relu), 0);
        EXPECT_EQ(relu.Profondeur(), lu.Profondeur());
    }
    // A misplaced separator after the deepest names leaves nothing of them behind.
    TProprietes lu;
    EXPECT_THROW(LireTLVEssai(bloc(1, NomProfond(TProprietes::ProfondeurMax) + u".."), lu), EExceptionProprietePathInvalide);
    EXPECT_EQ(lu.Profondeur(), 1);
}

TEST(SauvegardeurTLV, WritingRefusesAnEmptyName) {
    TProprietes props;
    props.Ajouter(u"", int32_t(1));
    TMemoryStream flux;
    EXPECT_THROW(TSauvegardeurTLV::EcrireTLV(props, flux), EExceptionSauvegardeurTLV);
}

} // namespace
