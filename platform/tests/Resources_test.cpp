#include "platform/Resources.h"

#include <gtest/gtest.h>

namespace {

TEST(Resources, BlocksAreFoundByModuleTypeAndNameIgnoringCase) {
    static const char un[] = "un", deux[] = "deux";
    platform::RegisterResource(1, u"RCDATA", u"Chaines", un, 2);
    platform::RegisterResource(2, u"RCDATA", u"CHAINES", deux, 4);
    const void* donnees = nullptr;
    size_t taille = 0;
    ASSERT_TRUE(platform::FindResource(1, u"rcdata", u"CHAINES", donnees, taille));
    EXPECT_EQ(donnees, un);
    EXPECT_EQ(taille, 2u);
    EXPECT_FALSE(platform::FindResource(1, u"RCDATA", u"DRC", donnees, taille));
    EXPECT_FALSE(platform::FindResource(3, u"RCDATA", u"CHAINES", donnees, taille));

    platform::RegisterResource(1, u"RCDATA", u"CHAINES", deux, 4); // replaces
    ASSERT_TRUE(platform::FindResource(1, u"RCDATA", u"chaines", donnees, taille));
    EXPECT_EQ(donnees, deux);

    platform::UnregisterModuleResources(1);
    EXPECT_FALSE(platform::FindResource(1, u"RCDATA", u"CHAINES", donnees, taille));
    EXPECT_TRUE(platform::FindResource(2, u"RCDATA", u"CHAINES", donnees, taille));
    platform::UnregisterModuleResources(2);
}

} // namespace
