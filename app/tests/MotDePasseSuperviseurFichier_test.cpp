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

} // namespace
