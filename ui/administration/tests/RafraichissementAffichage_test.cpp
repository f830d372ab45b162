// In window mode, a change of the display weeks goes through the window's display engine: the
// statistics computed before it are dropped, and the display open in the window is refreshed once.

#include "engine/display/UtilitaireMoteurAffichage.h"
#include "engine/statistics/MoteurStatistiques.h"
#include "engine/tests/BaseMoteurEssai.h"
#include "ui/controls/VqPopupMenu.h"
#include "ui/tests/AffichageEssai.h"

#include <gtest/gtest.h>

namespace rafraichissement_affichage_essai {

class RafraichissementAffichage : public BaseMoteurEssai {
protected:
    void TearDown() override {
        ReinitialiserDomaineAffichage();
        LibererMoteurStatistiques();
        BaseMoteurEssai::TearDown();
    }
};

TEST_F(RafraichissementAffichage, ChangingTheDisplayWeeksDropsTheStatisticsAndRefreshesTheOpenDisplayOnce) {
    GetMoteurStatistiques()->GetStatsRessource(Professeur, Prof());
    ASSERT_EQ(GetMoteurStatistiques()->Statistiques().Count(), 1);

    affichage_essai::TFenetreAffichage f;
    ASSERT_TRUE(f.Moteur->ActiverAdresse(u"G1.T2.A3", true));
    affichage_essai::TZoneListeEssai* liste = f.Listes.back();
    affichage_essai::TZoneBaseEssai* base = f.Bases.back();
    ASSERT_TRUE(liste && base);
    const int listeAvant = liste->Rafraichissements, baseAvant = base->Rafraichissements;
    int cadres = 0, fenetres = 0, conseils = 0;
    f.Moteur->OnRafraichirCadreCourant = [&] { ++cadres; };
    f.Moteur->OnRafraichirFenetrePrincipale = [&] { ++fenetres; };
    f.Moteur->OnRafraichirAffichageConseils = [&] { ++conseils; };

    ChangerDomaineAffichage(true, 0);

    EXPECT_EQ(GetMoteurStatistiques()->Statistiques().Count(), 0);
    EXPECT_EQ(f.Affiche(), u"G1.T2.A3") << "the same display stays open";
    EXPECT_EQ(f.Listes.back(), liste) << "refreshed, not rebuilt";
    EXPECT_EQ(liste->Rafraichissements - listeAvant, 1);
    EXPECT_EQ(base->Rafraichissements, baseAvant) << "the composition refreshes its first list";
    EXPECT_EQ(cadres, 1);
    EXPECT_EQ(fenetres, 1);
    EXPECT_EQ(conseils, 1);
}

} // namespace rafraichissement_affichage_essai
