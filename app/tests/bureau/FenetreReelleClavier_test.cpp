// The administration window of the real executable driven from the keyboard alone, as an
// administrator without a mouse does: each control the windows of the day ask for reached with
// Tab and set with its keys. Controls are found by their names in the window's own tree
// (ArbreFenetres.h), the keys go through the X server.

#include "app/tests/bureau/FenetreReelleEssai.h"

#include <algorithm>

namespace {

class FenetreReelleClavier : public FenetreReelle {
protected:
    // The control the keyboard types in now, once one has the focus.
    std::optional<TControleEcran> AvecFocus() {
        return Attendre([](const TArbreFenetres& A) { return A.Chercher([](const TControleEcran& c) { return c.Focus; }); });
    }
    // How many pixels of the control show a day that is not worked (grey).
    size_t PixelsJoursChomes(const TControleEcran& AListe) {
        Ecran.AttendreRepos();
        const TCaptureEcran capture = Ecran.Capturer(AListe.X, AListe.Y, AListe.Largeur, AListe.Hauteur);
        return size_t(std::count(capture.Pixels.begin(), capture.Pixels.end(), 0xA0A0A4u));
    }
};

} // namespace

// In a new base's grid, the working days are reached with Tab from the first day of the week and
// set with the arrows and the space bar: a day toggled off shows grey, toggled again white.
TEST_F(FenetreReelleClavier, TheWorkingDaysOfANewGridAreSetFromTheKeyboard) {
    ASSERT_TRUE(Activer(false));
    ASSERT_TRUE(Ouvrir({"FicheParametresGrille", {"FileMenu", "NouvelleBase", "CmdNouvelleBaseVide"}}));
    auto focus = AvecFocus();
    ASSERT_TRUE(focus);
    ASSERT_EQ(focus->Nom, "CBPremierJour") << "the first control of the window";
    Touches({"Tab"});
    focus = AvecFocus();
    ASSERT_TRUE(focus);
    ASSERT_EQ(focus->Nom, "ListeJoursOuvres") << "the working days come next";
    const size_t semaine = PixelsJoursChomes(*focus);
    Touches({"Right", "space"});
    Garder("jour-enleve");
    const size_t enleve = PixelsJoursChomes(*focus);
    EXPECT_GT(enleve, semaine + 500) << "one more day shows grey";
    Touches({"space"});
    EXPECT_EQ(PixelsJoursChomes(*focus), semaine) << "and white again";
    // The keys stay the list's: Tab goes on to the next control.
    Touches({"Tab"});
    focus = AvecFocus();
    ASSERT_TRUE(focus);
    EXPECT_EQ(focus->Nom, "CBSequences");
    Touches({"Escape"});
    EXPECT_TRUE(AttendreFermeture("FicheParametresGrille"));
}
