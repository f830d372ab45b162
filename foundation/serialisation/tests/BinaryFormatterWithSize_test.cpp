#include "foundation/serialisation/BinaryFormatterWithSize.h"
#include "foundation/serialisation/tests/Octets.h"

#include <gtest/gtest.h>

namespace {

TEST(BinaryFormatterWithSize, AMismatchedPrefixIsSkippedWhenNotStrict) {
    TMemoryStream flux;
    Remplir(flux, Hex("02 00 00 00 AA BB 04 00 00 00 07 00 00 00"));
    TBinaryFormatterWithSize f(nullptr, false, &flux, false);
    int32_t v = 5;
    EXPECT_EQ(f.ReadInteger(v), -1);
    EXPECT_EQ(v, 5); // untouched
    EXPECT_EQ(flux.Position(), 6);
    EXPECT_EQ(f.ReadInteger(v), 8); // still aligned on the next value
    EXPECT_EQ(v, 7);

    flux.SetPosition(0);
    f.SetStrict(true);
    EXPECT_THROW(f.ReadInteger(v), EReadError);
}

TEST(BinaryFormatterWithSize, NestedSectionsWriteTheirSizesOutsideIn) {
    TMemoryStream flux;
    TBinaryFormatterWithSize f(nullptr, true, &flux, false);
    EXPECT_EQ(f.EndWriteSection(), -1); // none open: nothing written
    EXPECT_EQ(flux.Size(), 0);

    EXPECT_EQ(f.BeginWriteSection(u"Externe"), 0);
    f.WriteInteger(1);
    EXPECT_EQ(f.BeginWriteSection(u"Interne"), 0);
    EXPECT_EQ(f.Niveau(), 2);
    f.WriteByte(7);
    f.WriteString(u"a");
    EXPECT_EQ(flux.Size(), 0); // nothing reaches the stream before the sections close
    EXPECT_EQ(f.EndWriteSection(), 4 + 10);
    EXPECT_EQ(f.EndWriteSection(), 4 + 8 + 14);
    f.WriteBool(true);
    EXPECT_EQ(Contenu(flux), Hex("16 00 00 00"             // outer size, 22
                                 "04 00 00 00 01 00 00 00" // Integer 1
                                 "0A 00 00 00"             // inner size, 10
                                 "01 00 00 00 07"          // Byte 7
                                 "01 00 00 00 61"          // string "a"
                                 "01 00 00 00 01"));       // after the sections

    flux.SetPosition(0);
    TBinaryFormatterWithSize l(nullptr, true, &flux, false);
    int32_t entier = 0;
    uint8_t octet = 0;
    EXPECT_EQ(l.BeginReadSection(u"Externe"), 26);
    EXPECT_EQ(l.Niveau(), 1);
    l.ReadInteger(entier);
    EXPECT_EQ(l.BeginReadSection(u"Interne"), 14);
    l.ReadByte(octet);
    // The string is left unread: closing the section drops it.
    EXPECT_EQ(l.EndReadSection(), 0);
    EXPECT_EQ(l.EndReadSection(), 0);
    EXPECT_EQ(l.EndReadSection(), -1);
    bool b = false;
    EXPECT_EQ(l.ReadBool(b), 5);
    EXPECT_EQ(entier, 1);
    EXPECT_EQ(octet, 7);
    EXPECT_TRUE(b);
}

TEST(BinaryFormatterWithSize, SectionBuffersAreReusedEmptied) {
    TMemoryStream flux;
    TBinaryFormatterWithSize f(nullptr, true, &flux, false);
    f.BeginWriteSection(u"");
    f.WriteInteger(1);
    f.EndWriteSection();
    f.BeginWriteSection(u"");
    f.WriteByte(2);
    f.EndWriteSection();
    EXPECT_EQ(Contenu(flux), Hex("08 00 00 00 04 00 00 00 01 00 00 00 05 00 00 00 01 00 00 00 02"));
}

TEST(BinaryFormatterWithSize, ASectionLongerThanTheStreamIsAReadError) {
    TMemoryStream flux;
    Remplir(flux, Hex("FF FF FF 7F 01 02"));
    TBinaryFormatterWithSize f(nullptr, false, &flux, false);
    EXPECT_THROW(f.BeginReadSection(u""), EReadError);
    EXPECT_EQ(f.Niveau(), 0);
}

} // namespace
