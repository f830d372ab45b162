#include "foundation/math/VqFactoryGUID.h"

#include <gtest/gtest.h>

namespace {

bool HexaMajuscule(StringView s) {
    for (char16_t c : s)
        if (!((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F'))) return false;
    return true;
}

TEST(VqFactoryGUID, FormeRegistre) {
    const String a = TVqFactoryGUID::CreateGUID(), b = TVqFactoryGUID::CreateGUID();
    EXPECT_EQ(a.size(), 38u);
    EXPECT_NE(a, b);
    TGUID g;
    EXPECT_TRUE(TryStringToGUID(a, g));
    EXPECT_EQ(a, GUIDToString(g)); // upper case
}

TEST(VqFactoryGUID, FormeHexadecimaleEnOrdreMemoire) {
    const String h = TVqFactoryGUID::CreateGUIDHexa();
    EXPECT_EQ(h.size(), 32u);
    EXPECT_TRUE(HexaMajuscule(h)) << ToUtf8(h);
    EXPECT_NE(h, TVqFactoryGUID::CreateGUIDHexa());

    constexpr TGUID g = TGUID::Parse("{00112233-4455-6677-8899-AABBCCDDEEFF}");
    EXPECT_EQ(TVqFactoryGUID::GUIDEnHexa(g), u"33221100554477668899AABBCCDDEEFF");
}

} // namespace
