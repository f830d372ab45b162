#include "foundation/rtl/Guid.h"
#include "foundation/serialisation/BaseSerialiseur.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/tests/Octets.h"

#include <cstring>
#include <gtest/gtest.h>

namespace {

using S = TBaseSerialiseur;

template <class T>
TBytes Image(const T& AValeur, size_t ATaille = sizeof(T)) {
    const auto* p = reinterpret_cast<const uint8_t*>(&AValeur);
    return TBytes(p, p + ATaille);
}

struct TFixture {
    TMemoryStream Flux;
    TBinaryFormatter Formateur{nullptr, true, &Flux, false};
};

TEST(BaseSerialiseur, WritesTheFormattersBytesAndReadsBackIntoTheFieldOnly) {
    struct TCas {
        const char* Nom;
        TSerialiseur_ Serialiseur;
        TBytes Valeur; // the field's memory
        const char* Octets;
    };
    const TCas cas[] = {
        {"Bool", &S::SerialiserBool, Image(true), "01"},
        {"Char", &S::SerialiserChar, Image(u'é'), "E9 00"},
        {"ShortInt", &S::SerialiserShortInt, Image(int8_t(-2)), "FE"},
        {"SmallInt", &S::SerialiserSmallInt, Image(int16_t(-2)), "FE FF"},
        {"LongInt", &S::SerialiserLongInt, Image(int32_t(-2)), "FE FF FF FF"},
        {"Integer", &S::SerialiserInteger, Image(int32_t(0x01020304)), "04 03 02 01"},
        {"Int64", &S::SerialiserInt64, Image(int64_t(-2)), "FE FF FF FF FF FF FF FF"},
        {"Byte", &S::SerialiserByte, Image(uint8_t(0xAB)), "AB"},
        {"Word", &S::SerialiserWord, Image(uint16_t(0x1234)), "34 12"},
        {"LongWord", &S::SerialiserLongWord, Image(uint32_t(0xFFFFFFFE)), "FE FF FF FF"},
        {"Cardinal", &S::SerialiserCardinal, Image(uint32_t(7)), "07 00 00 00"},
        {"Single", &S::SerialiserSingle, Image(1.5f), "00 00 C0 3F"},
        {"Double", &S::SerialiserDouble, Image(1.5), "00 00 00 00 00 00 F8 3F"},
        {"Real", &S::SerialiserReal, Image(-2.0), "00 00 00 00 00 00 00 C0"},
        {"TDateTime", &S::SerialiserTDateTime, Image(TDateTime(45000.5)), "00 00 00 00 10 F9 E5 40"},
        {"Extended", &S::SerialiserExtended, Image(1.5L, 10), "00 00 00 00 00 00 00 C0 FF 3F"},
        {"GUID", &S::SerialiserGUID, Image(TGUID::Parse("{00112233-4455-6677-8899-AABBCCDDEEFF}")),
         "33 22 11 00 55 44 77 66 88 99 AA BB CC DD EE FF"},
        {"TClass", &S::SerialiserTClass, Image(ClassOf<TObject>()), "07 00 00 00 54 4F 42 4A 45 43 54"},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TFixture f;
        TBytes valeur = c.Valeur;
        valeur.resize(16); // room for a long double
        EXPECT_EQ(c.Serialiseur(mSerialise, valeur.data(), &f.Formateur), int32_t(Hex(c.Octets).size()));
        EXPECT_EQ(Contenu(f.Flux), Hex(c.Octets));

        // Read into a field followed by a guard byte, which must stay as it was.
        f.Flux.SetPosition(0);
        alignas(16) uint8_t champ[17];
        std::memset(champ, 0xCC, sizeof champ);
        EXPECT_EQ(c.Serialiseur(mDeserialise, champ, &f.Formateur), int32_t(Hex(c.Octets).size()));
        EXPECT_EQ(TBytes(champ, champ + c.Valeur.size()), c.Valeur);
        EXPECT_EQ(champ[c.Valeur.size() == 10 ? 16 : c.Valeur.size()], 0xCC);
    }
}

TEST(BaseSerialiseur, StringsAreEmptiedBeforeReading) {
    TFixture f;
    String texte = u"Ab";
    EXPECT_EQ(S::SerialiserString(mSerialise, &texte, &f.Formateur), 6);
    texte.clear();
    S::SerialiserString(mSerialise, &texte, &f.Formateur);
    EXPECT_EQ(Contenu(f.Flux), Hex("02 00 00 00 41 62 00 00 00 00"));

    f.Flux.SetPosition(0);
    String lu = u"xyz";
    S::SerialiserString(mDeserialise, &lu, &f.Formateur);
    EXPECT_EQ(lu, u"Ab");
    S::SerialiserString(mDeserialise, &lu, &f.Formateur);
    EXPECT_EQ(lu, u"");
}

TEST(BaseSerialiseur, ShortStringsTravelAsStrings) {
    TFixture f;
    uint8_t court[256] = {3, 'a', 'b', 0xE9};
    S::SerialiserShortString(mSerialise, court, &f.Formateur);
    EXPECT_EQ(Contenu(f.Flux), Hex("04 00 00 00 61 62 C3 A9")); // UTF-8 in the stream

    f.Flux.SetPosition(0);
    uint8_t lu[256] = {};
    S::SerialiserShortString(mDeserialise, lu, &f.Formateur);
    EXPECT_EQ(TBytes(lu, lu + 4), TBytes(court, court + 4));

    // A longer text is cut to 255 characters.
    f.Flux.Clear();
    f.Formateur.WriteString(String(300, u'x'));
    f.Flux.SetPosition(0);
    S::SerialiserShortString(mDeserialise, lu, &f.Formateur);
    EXPECT_EQ(lu[0], 255);
    EXPECT_EQ(lu[255], 'x');
}

} // namespace
