#include "foundation/text/ControleUtf8.h"

#include <gtest/gtest.h>

#include <string>

// The bounds of each sequence's second byte, exact bytes, whole and cut between two blocks.
TEST(ControleUtf8, WellFormedUtf8BeyondAsciiOnly) {
    const struct {
        std::string Octets;
        bool Attendu;
    } cas[] = {
        {"L\xC3\xA9" "a", true},         // é
        {"abc", false},                  // ASCII alone
        {"", false},
        {"L\xE9" "a", false},            // Latin-1 é
        {"\xC0\xAF", false},             // overlong
        {"\xE0\x9F\xBF", false},         // overlong three bytes
        {"\xE0\xA0\x80", true},
        {"\xED\xA0\x80", false},         // surrogate
        {"\xEF\xBF\xBD", true},
        {"\xF0\x8F\xBF\xBF", false},     // overlong four bytes
        {"\xF0\x90\x80\x80", true},
        {"\xF4\x90\x80\x80", false},     // past U+10FFFF
        {"\xC3", false},                 // cut
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Octets);
        EXPECT_EQ(EstUtf8AuDelaDAscii(c.Octets), c.Attendu);
        for (size_t coupe = 0; coupe <= c.Octets.size(); ++coupe) {
            TControleUtf8 controle;
            controle.Lire(std::string_view(c.Octets).substr(0, coupe));
            controle.Lire(std::string_view(c.Octets).substr(coupe));
            EXPECT_EQ(controle.Utf8AuDelaDAscii(), c.Attendu) << coupe;
        }
    }
}
