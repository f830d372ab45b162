// The supervisor's first password as the file that gives it was written: by an editor that
// begins it with the byte order mark and ends its line the Windows way.

#include "app/tests/ServeurReel.h"

#include <fstream>

using namespace essai_reel;

namespace {

TEST_F(ServeurBoutEnBout, TheFirstPasswordsFileSavedWithAByteOrderMarkGivesThePasswordTyped) {
    {
        const mode_t ancien = umask(077);
        std::ofstream(Dossier / "spr", std::ios::binary) << "\xEF\xBB\xBF" << "Mot-de-passe-été\r\n";
        umask(ancien);
    }
    TProcessusServeurBoutEnBout serveur(Dossier);
    ASSERT_EQ(serveur.Ligne(), LigneEnService());
    EXPECT_EQ(NouveauClient().SeConnecter(u"SPR", u"Mot-de-passe-été", DemandeModif), AutoriseModif);
    EXPECT_EQ(serveur.Arreter(), 0);
}

// Saved by an editor of Windows in its own code page (Windows-1252), or as "Unicode" (UTF-16
// behind its mark): the password is the one typed, accents included. Read as UTF-8, its accents
// gave a password nobody could type, while the start said it was set.
TEST_F(ServeurBoutEnBout, TheFirstPasswordsFileSavedInAWindowsEncodingGivesThePasswordTyped) {
    using namespace std::string_literals;
    for (const std::string& octets : {"S\xE9same-\xE0-l'\xEEle\r\n"s, "\xFF\xFE" "S\0\xE9\0s\0a\0m\0e\0-\0\xE0\0-\0l\0'\0\xEE\0l\0e\0\r\0\n\0"s}) {
        SCOPED_TRACE(octets.size());
        // A user base of its own each time: the file gives the password of a supervisor without one.
        fs::remove(DossierDonnees() / "Tlx2012.profils");
        {
            const mode_t ancien = umask(077);
            std::ofstream(Dossier / "spr", std::ios::binary) << octets;
            umask(ancien);
        }
        TProcessusServeurBoutEnBout serveur(Dossier);
        ASSERT_EQ(serveur.Ligne(), LigneEnService());
        EXPECT_EQ(NouveauClient().SeConnecter(u"SPR", u"Sésame-à-l'île", DemandeModif), AutoriseModif);
        EXPECT_EQ(serveur.Arreter(), 0);
    }
}

} // namespace
