#include "foundation/crypto/Hexa.h"
#include "foundation/rtl/Exceptions.h"

#include <gtest/gtest.h>

namespace {

TEST(Hexa, BytesAreWrittenHighNibbleFirstInUpperCase) {
    const uint8_t octets[] = {0x00, 0x0A, 0xF0, 0x9B, 0xFF};
    EXPECT_EQ(OctetsEnHexa(octets, sizeof octets), u"000AF09BFF");
    EXPECT_EQ(OctetsEnHexa(octets, 0), u"");
}

TEST(Hexa, TextsOfTheExactLengthInUpperCaseAreRead) {
    uint8_t octets[3] = {};
    ASSERT_TRUE(TryHexaEnOctets(u"0AF09B", octets, 3));
    EXPECT_EQ(octets[0], 0x0A);
    EXPECT_EQ(octets[1], 0xF0);
    EXPECT_EQ(octets[2], 0x9B);
    EXPECT_TRUE(TryHexaEnOctets(u"", nullptr, 0));
}

TEST(Hexa, MalformedTextsAreRefusedAndLeaveTheBytesAlone) {
    const struct {
        const char16_t* texte;
        size_t compte;
    } cas[] = {
        {u"0a", 1},      // lower case
        {u"0A", 2},      // too short
        {u"0A0", 1},     // too long
        {u"0G", 1},      // not a digit
        {u" 0A", 1},     // blank
        {u"", 1},        // empty for one byte
        {u"\uFF10A", 1}, // a full-width digit
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(ToUtf8(c.texte));
        uint8_t octets[2] = {0x55, 0x55};
        EXPECT_FALSE(TryHexaEnOctets(c.texte, octets, c.compte));
        EXPECT_EQ(octets[0], 0x55);
        try {
            HexaEnOctets(c.texte, octets, c.compte);
            ADD_FAILURE();
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message(), u"Valeur héxadécimale incorrecte");
        }
    }
}

} // namespace
