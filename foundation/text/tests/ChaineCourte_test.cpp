#include "foundation/text/ChaineCourte.h"
#include "foundation/text/ChaineCourteDecl.h"

#include "foundation/rtl/Exceptions.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/InfosChamps.h"
#include "foundation/serialisation/SingletonInfosGlobales.h"
#include "foundation/serialisation/tests/Octets.h"

#include <gtest/gtest.h>

// A stored row holding short strings among other fields.
struct TypeLigneChainesCourtes {
    uint32_t Numero;
    TypeChaineCourte10 Nom;
    TypeChaineCourte31Ansi Hote;
};
TLX_RECORD(TypeLigneChainesCourtes, Numero, Nom, Hote)

namespace {

template <class T>
TBytes Octets(const T& AValeur) {
    const auto* p = reinterpret_cast<const uint8_t*>(&AValeur);
    return TBytes(p, p + sizeof(T));
}
template <class T>
T DepuisOctets(const TBytes& AOctets) {
    T valeur;
    EXPECT_EQ(AOctets.size(), sizeof(T));
    std::memcpy(&valeur, AOctets.data(), sizeof(T));
    return valeur;
}

TEST(ChaineCourte, SizesOfTheMembers) {
    EXPECT_EQ(sizeof(TypeChaineCourte1), 4u);
    EXPECT_EQ(sizeof(TypeChaineCourte60), 122u);
    EXPECT_EQ(sizeof(TypeChaineCourte128), 258u);
    EXPECT_EQ(sizeof(TypeChaineCourte255), 512u);
    EXPECT_EQ(sizeof(TypeChaineCourte3Ansi), 4u);
    EXPECT_EQ(sizeof(TypeChaineCourte31Ansi), 32u);
    EXPECT_EQ(sizeof(TypeChaineCourte40Ansi), 41u);
    EXPECT_EQ(sizeof(TypeChaineCourte50Ansi), 51u);
    EXPECT_EQ(sizeof(TypeChaineCourte255Ansi), 256u);
    EXPECT_EQ(TypeInfo<TypeChaineCourte40Ansi>()->Name, StringView(u"TypeChaineCourte40Ansi"));
}

// The record's bytes, both ways: the length, the characters, zeros after them.
TEST(ChaineCourte, RawBytesBothWays) {
    struct Cas {
        String texte;
        const char* octets;
        String relu;
    } cas[] = {
        {u"", "00 00 00 00 00 00 00 00 00 00 00 00", u""},
        {u"AB", "02 00 41 00 42 00 00 00 00 00 00 00", u"AB"},
        {u"ABCDE", "05 00 41 00 42 00 43 00 44 00 45 00", u"ABCDE"},
        {u"ABCDEFG", "05 00 41 00 42 00 43 00 44 00 45 00", u"ABCDE"}, // cut silently
        {u"é€", "02 00 E9 00 AC 20 00 00 00 00 00 00", u"é€"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(ToUtf8(c.texte));
        const TypeChaineCourte5 valeur = c.texte;
        EXPECT_EQ(Octets(valeur), Hex(c.octets));
        EXPECT_EQ(DepuisOctets<TypeChaineCourte5>(Hex(c.octets)).EnChaine(), c.relu);
    }
}

TEST(ChaineCourte, AnsiRawBytesBothWays) {
    struct Cas {
        String texte;
        const char* octets;
        String relu;
    } cas[] = {
        {u"", "00 00 00 00", u""},
        {u"é", "01 E9 00 00", u"é"},
        {u"€ab", "03 80 61 62", u"€ab"},
        {u"Ωmega", "03 3F 6D 65", u"?me"}, // a character the code page lacks
        {u"a\tZ\u007F", "03 61 09 5A", u"a\tZ"}, // ASCII, cut at three
        {u"abΩ", "03 61 62 3F", u"ab?"},
        {u"abé", "03 61 62 E9", u"abé"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(ToUtf8(c.texte));
        const TypeChaineCourte3Ansi valeur = c.texte;
        EXPECT_EQ(Octets(valeur), Hex(c.octets));
        EXPECT_EQ(DepuisOctets<TypeChaineCourte3Ansi>(Hex(c.octets)).EnChaine(), c.relu);
    }
    const TypeChaineCourte3 unicode = TypeChaineCourte3Ansi(u"€ab");
    EXPECT_EQ(unicode, u"€ab");
    EXPECT_EQ(TypeChaineCourte3Ansi::DepuisChaineAnsi("\x80xyz").EnChaineAnsi(), "\x80xy");
}

// The ten-byte ANSI member: its record, its companions found through the registries, the cut
// at ten bytes and the capacity error of a damaged length byte.
TEST(ChaineCourte, TenByteAnsiMemberIsRegistered) {
    EXPECT_EQ(sizeof(TypeChaineCourte10Ansi), 11u);
    EXPECT_EQ(TypeInfo<TypeChaineCourte10Ansi>()->Name, StringView(u"TypeChaineCourte10Ansi"));
    const TypeChaineCourte10Ansi code = u"75001-Paris-é";
    EXPECT_EQ(Octets(code), Hex("0A 37 35 30 30 31 2D 50 61 72 69"));
    EXPECT_EQ(TrouverComparateur(TypeInfo<TypeChaineCourte10Ansi>(), 11), &ComparerChaineCourteAnsiBornee<10>);
    const TSerialiseur_ serialiser = TrouverSerialiseur(TypeInfo<TypeChaineCourte10Ansi>(), 11);
    ASSERT_NE(serialiser, nullptr);
    TMemoryStream flux;
    TBinaryFormatter ecrivain(nullptr, true, &flux, false);
    TypeChaineCourte10Ansi ecrit = u"Élève";
    serialiser(mSerialise, &ecrit, &ecrivain);
    flux.SetPosition(0);
    TBinaryFormatter lecteur(nullptr, true, &flux, false);
    TypeChaineCourte10Ansi lu;
    serialiser(mDeserialise, &lu, &lecteur);
    EXPECT_TRUE(lu == ecrit);
    TypeChaineCourte10Ansi repr;
    EXPECT_TRUE(TrouverStringRepr(TypeInfo<TypeChaineCourte10Ansi>(), 11)->FromStrinRepr(&repr, u"0123456789AB"));
    EXPECT_EQ(repr.EnChaine(), u"0123456789");

    TypeChaineCourte10Ansi abime = code;
    abime.FLongueur = 11;
    try {
        (void)abime.EnChaine();
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(),
                  u"Une chaîne courte ANSI de taille 11 ne peut être traitée en tant que TypeChaineCourte10Ansi");
    }
}

TEST(ChaineCourte, FromLengthPrefixedAnsiText) {
    const uint8_t fixe[] = {4, 0xC9, 'l', 0xE8, 'v', 'e'};
    EXPECT_EQ(TypeChaineCourte10::DepuisChaineFixeAnsi(fixe), u"Élèv");
    EXPECT_EQ(TypeChaineCourte3::DepuisChaineFixeAnsi(fixe), u"Élè");
    EXPECT_EQ(Octets(TypeChaineCourte3Ansi::DepuisChaineFixeAnsi(fixe)), Hex("03 C9 6C E8"));
}

TEST(ChaineCourte, EqualTextsGiveEqualRecords) {
    const TypeChaineCourte3 court = u"abc", long_ = u"abcdef";
    EXPECT_TRUE(court == long_);
    TypeChaineCourte3 sale = court;
    sale.FLongueur = 2; // "ab" with a stray "c" after it
    EXPECT_FALSE(sale == TypeChaineCourte3(u"ab"));
    EXPECT_TRUE(sale == u"ab");
}

TEST(ChaineCourte, OperatorsWithTexts) {
    const TypeChaineCourte10 nom = u"Dupont";
    EXPECT_EQ(nom + u" Jean", u"Dupont Jean");
    EXPECT_EQ(u"M. " + nom, u"M. Dupont");
    EXPECT_TRUE(nom == String(u"Dupont"));
    EXPECT_TRUE(nom != u"DUPONT"); // exact: case counts
    EXPECT_FALSE(nom == TypeChaineCourte10(u"DUPONT"));
}

// A length word above the capacity (damaged store, hostile peer): the text is refused, the
// comparer and the text form read no further than the record.
TEST(ChaineCourte, LengthAboveCapacityIsRefused) {
    TypeChaineCourte10 valeur = u"0123456789";
    valeur.FLongueur = 11;
    EXPECT_FALSE(valeur.LongueurValide());
    try {
        (void)valeur.EnChaine();
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"Une chaîne courte de taille 11 ne peut être traitée en tant que TypeChaineCourte10");
    }
    EXPECT_THROW((void)(valeur == u"x"), Exception);
    EXPECT_EQ(valeur.Vue(), u"0123456789");
    const TComparateur_ comparer = TrouverComparateur(TypeInfo<TypeChaineCourte10>(), sizeof valeur);
    TypeChaineCourte10 autre = u"0123456789";
    EXPECT_EQ(comparer(&valeur, &autre), 0);
    EXPECT_EQ(TrouverStringRepr(TypeInfo<TypeChaineCourte10>(), sizeof valeur)->ToStringRepr(&valeur), u"0123456789");

    TypeChaineCourte31Ansi hote = u"poste";
    hote.FLongueur = 200;
    try {
        (void)String(hote);
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(),
                  u"Une chaîne courte ANSI de taille 200 ne peut être traitée en tant que TypeChaineCourte31Ansi");
    }
    EXPECT_THROW((void)hote.EnChaineAnsi(), Exception);
}

TEST(ChaineCourte, ComparerIgnoresCaseInTheUserLocale) {
    const TComparateur_ comparer = TrouverComparateur(TypeInfo<TypeChaineCourte10>(), sizeof(TypeChaineCourte10));
    ASSERT_EQ(comparer, &ComparerChaineCourteBornee<10>);
    const TypeChaineCourte10 a = u"élève", b = u"ÉLÈVE", c = u"Zoé";
    EXPECT_EQ(comparer(&a, &b), 0);
    EXPECT_FALSE(a == b);
    EXPECT_LT(comparer(&a, &c), 0);
    EXPECT_GT(comparer(&c, &b), 0);

    const TComparateur_ ansi = TrouverComparateur(TypeInfo<TypeChaineCourte31Ansi>(), 32);
    const TypeChaineCourte31Ansi x = u"Poste-é", y = u"POSTE-É";
    EXPECT_EQ(ansi(&x, &y), 0);

    // Field descriptors of a row find the same companions.
    TInfosChamps infos(TypeInfo<TypeLigneChainesCourtes>());
    EXPECT_EQ(infos.GetInfoChamp(u"Nom")->Comparateur(), comparer);
    EXPECT_EQ(infos.GetInfoChamp(u"Hote")->Comparateur(), ansi);
}

// A stored field is a formatter string, not the record's bytes; a longer string read is cut.
TEST(ChaineCourte, SerialisedAsAFormatterString) {
    const TSerialiseur_ serialiser = TrouverSerialiseur(TypeInfo<TypeChaineCourte10>(), sizeof(TypeChaineCourte10));
    ASSERT_NE(serialiser, nullptr);
    TMemoryStream flux;
    TBinaryFormatter ecrivain(nullptr, true, &flux, false);
    TypeChaineCourte10 plein = u"0123456789";
    EXPECT_EQ(serialiser(mSerialise, &plein, &ecrivain), 14);
    EXPECT_EQ(Contenu(flux), Hex("0A 00 00 00 30 31 32 33 34 35 36 37 38 39"));

    flux.SetPosition(0);
    TBinaryFormatter lecteur(nullptr, true, &flux, false);
    TypeChaineCourte10 lu = u"x";
    EXPECT_EQ(serialiser(mDeserialise, &lu, &lecteur), 14);
    EXPECT_TRUE(lu == plein);

    // A text longer than the capacity is damage: the read fails and the value stays.
    Remplir(flux, Hex("0B 00 00 00 41 42 43 44 45 46 47 48 49 4A 4B"));
    TBinaryFormatter long_(nullptr, true, &flux, false);
    try {
        serialiser(mDeserialise, &lu, &long_);
        ADD_FAILURE() << "an 11-character text was read into a TypeChaineCourte10";
    } catch (const EReadError& e) {
        EXPECT_EQ(e.Message(), u"Une chaîne courte de taille 11 ne peut être traitée en tant que TypeChaineCourte10");
    }
    EXPECT_TRUE(lu == plein);
    const TSerialiseur_ vingt = TrouverSerialiseur(TypeInfo<TypeChaineCourte20>(), sizeof(TypeChaineCourte20));
    TypeChaineCourte20 lu20;
    Remplir(flux, Hex("14 00 00 00") + TBytes(20, 0x41));
    TBinaryFormatter juste(nullptr, true, &flux, false);
    EXPECT_EQ(vingt(mDeserialise, &lu20, &juste), 24);
    EXPECT_EQ(lu20.FLongueur, 20);
    Remplir(flux, Hex("15 00 00 00") + TBytes(21, 0x41));
    TBinaryFormatter trop(nullptr, true, &flux, false);
    EXPECT_THROW(vingt(mDeserialise, &lu20, &trop), EReadError);

    // The ANSI members travel as the converted text.
    const TSerialiseur_ ansi = TrouverSerialiseur(TypeInfo<TypeChaineCourte3Ansi>(), 4);
    TMemoryStream fluxAnsi;
    TBinaryFormatter ecrivainAnsi(nullptr, true, &fluxAnsi, false);
    TypeChaineCourte3Ansi e = u"é";
    EXPECT_EQ(ansi(mSerialise, &e, &ecrivainAnsi), 6);
    EXPECT_EQ(Contenu(fluxAnsi), Hex("02 00 00 00 C3 A9"));
    Remplir(fluxAnsi, Hex("05 00 00 00 C3 A9 61 62 63"));
    TBinaryFormatter lecteurAnsi(nullptr, true, &fluxAnsi, false);
    EXPECT_EQ(ansi(mDeserialise, &e, &lecteurAnsi), 9);
    EXPECT_EQ(Octets(e), Hex("03 E9 61 62"));
}

TEST(ChaineCourte, TextFormReadsBackCutToTheCapacity) {
    const TClassStringReprDecl repr = TrouverStringRepr(TypeInfo<TypeChaineCourte5>(), sizeof(TypeChaineCourte5));
    ASSERT_NE(repr, nullptr);
    EXPECT_TRUE(repr->InheritsFrom(&TAuxStringReprChaineCourte::ClassInfo));
    TypeChaineCourte5 valeur;
    EXPECT_TRUE(repr->FromStrinRepr(&valeur, u"ABCDEFG"));
    EXPECT_TRUE(valeur == TypeChaineCourte5(u"ABCDE"));
    EXPECT_EQ(repr->ToStringRepr(&valeur), u"ABCDE");

    const TClassStringReprDecl ansi = TrouverStringRepr(TypeInfo<TypeChaineCourte3Ansi>(), 4);
    TypeChaineCourte3Ansi a;
    EXPECT_TRUE(ansi->FromStrinRepr(&a, u"àbcd"));
    EXPECT_EQ(ansi->ToStringRepr(&a), u"àbc");
}

} // namespace
