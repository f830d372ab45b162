#include "foundation/files/MasqueFichier.h"

#include <gtest/gtest.h>

namespace {

TEST(MasqueFichier, OnlyTheStarAndTheQuestionMarkAreWildcards) {
    const struct {
        const char16_t *nom, *masque;
        bool correspond;
    } cas[] = {
        {u"Lycee_SAUV1.tmp", u"Lycee_SAUV*.tmp", true},
        {u"Lycee_SAUV12.tmp", u"Lycee_SAUV*.tmp", true},
        {u"Lycee_SAUV.tmp", u"Lycee_SAUV*.tmp", true},
        {u"Lycee-MS_SAUV1.tmp", u"Lycee_SAUV*.tmp", false},
        {u"Lycee_SAUV1.tmp.ecriture", u"Lycee_SAUV*.tmp", false},
        {u"lycee_SAUV1.tmp", u"Lycee_SAUV*.tmp", false}, // case kept, as the server writes them
        {u"Lycee_05032026_13h00.arch", u"Lycee_*.arch", true},
        {u"Lycee_05032026_13h00-2.arch", u"Lycee_*.arch", true},
        {u"Lycee_SAUV1.tmp", u"Lycee_SAUV?.tmp", true},
        {u"Lycee_SAUV12.tmp", u"Lycee_SAUV?.tmp", false},
        {u"Lycée [2025-2026]_SAUV1.tmp", u"Lycée [2025-2026]_SAUV*.tmp", true},
        {u"Lycée 2_SAUV1.tmp", u"Lycée [2025-2026]_SAUV*.tmp", false},
        {u"Lycée \\x_SAUV1.tmp", u"Lycée \\x_SAUV*.tmp", true},
        {u"Lycée x_SAUV1.tmp", u"Lycée \\x_SAUV*.tmp", false},
        {u"a*b", u"a\\*b", false},
        {u"", u"*", true},
        {u"", u"", true},
        {u"x", u"", false},
        {u"abcabd", u"*abd", true},
        {u"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaab", u"*a*a*a*a*a*a*a*a*c", false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(ToUtf8(c.nom) + " ~ " + ToUtf8(c.masque));
        EXPECT_EQ(CorrespondMasqueFichier(c.nom, c.masque), c.correspond);
    }
}

} // namespace
