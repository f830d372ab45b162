// The super user's first password as the file that gives it was saved: by editors of every
// system, in their encodings and line ends.

#include "server/miseenservice/LancementServeur.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(MotDePasseSPRFichier, TheFirstLineAsEachEditorSavedIt) {
    using namespace std::string_literals;
    const struct {
        const char* Cas;
        std::string Octets;
        const char16_t* Attendu;
    } cas[] = {
        {"UTF-8, line end of Unix", "Mot-de-passe-\xC3\xA9t\xC3\xA9\n", u"Mot-de-passe-été"},
        {"UTF-8 behind its mark, line end of Windows", "\xEF\xBB\xBFS\xC3\xA9same 2027\r\nsecond line\r\n",
         u"Sésame 2027"},
        {"no line end, spaces at its end", "cl\xC3\xA9 secr\xC3\xA8te  ", u"clé secrète"},
        {"Windows-1252, as an older Notepad saves", "S\xE9same-\xE0-l'\xEEle\r\n", u"Sésame-à-l'île"},
        {"UTF-16 little-endian behind its mark", "\xFF\xFE" "S\0\xE9\0s\0a\0m\0e\0\r\0\n\0"s, u"Sésame"},
        {"UTF-16 big-endian behind its mark", "\xFE\xFF" "\0S\0\xE9\0s\0a\0m\0e\0\n"s, u"Sésame"},
        {"a mark alone", "\xEF\xBB\xBF\r\n", u""},
    };
    for (const auto& c : cas) EXPECT_EQ(MotDePasseDuFichierSPR(c.Octets), String(c.Attendu)) << c.Cas;
}

} // namespace
