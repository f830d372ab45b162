// The form's side of the profiles tests: what a user does in the form the driver shows. Apart
// from the server's side, whose network headers and the controls' share names.

#include "ui/echanges/tests/serveur/PiloteProfilsEssai.h"

#include "ui/controls/VqbsSkinButton.h"
#include "ui/controls/VqbsSkinControles.h"
#include "ui/controls/VqbsSkinEdits.h"
#include "ui/echanges/FicheGestionProfilsMessagerie.h"
#include "ui/echanges/FicheParametresInternet.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// The form the driver shows, once its modal loop runs, given to AAction (the driver's first
// call to the server runs the event loop before the form shows: looked for again until then).
void QuandLaFicheSAffiche(std::function<void(TFicheGestionProfilsMessagerie&)> AAction, int AEssais = 2000) {
    QTimer::singleShot(AEssais == 2000 ? 0 : 5, [AAction, AEssais] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* fiche = dynamic_cast<TFicheGestionProfilsMessagerie*>(w); fiche && fiche->isVisible()) {
                QApplication::setActiveWindow(fiche);
                AAction(*fiche);
                return;
            }
        if (AEssais > 0) QuandLaFicheSAffiche(AAction, AEssais - 1);
        else ADD_FAILURE() << "no profiles form shown";
    });
}

} // namespace

void GererProfilsPuisAnnuler(IServiceProfilsMessagerie* AService) {
    // Cancelled: nothing is sent.
    QuandLaFicheSAffiche([](TFicheGestionProfilsMessagerie& AFiche) {
        EXPECT_EQ(AFiche.NombreLignesListe(), 2);
        AFiche.CreerProfil(u"Rectorat");
        AFiche.SelectionnerLigne(1);
        AFiche.SupprimerProfilSelectionne();
        QTest::mouseClick(AFiche.BtnAnnuler, Qt::LeftButton);
    });
    GererProfilsMessagerie(AService);
}

void GererProfilsPuisValider(IServiceProfilsMessagerie* AService, const std::function<std::vector<String>()>& ANomsVusAilleurs,
                             const std::vector<String>& ANomsAvant, const std::vector<String>& AMessages) {
    QuandLaFicheSAffiche([&](TFicheGestionProfilsMessagerie& AFiche) {
        // The list in the order of names.
        ASSERT_EQ(AFiche.Affichage().Nombre(), 2u);
        EXPECT_EQ(AFiche.Affichage().LireProfilAffiche(1)->Profil.Nom, u"Académie");
        EXPECT_FALSE(AFiche.Frame()->isVisibleTo(AFiche.PanelParametres)) << "no profile selected";

        // A new one, its server typed; a name taken in another case is refused at once.
        ASSERT_TRUE(AFiche.CreerProfil(u"Rectorat"));
        EXPECT_EQ(AFiche.LigneSelectionnee(), 3u);
        EXPECT_TRUE(AFiche.Frame()->isVisibleTo(AFiche.PanelParametres));
        AFiche.Frame()->EditSmtp->setText(QStringLiteral("smtp.rectorat.example"));
        EXPECT_FALSE(AFiche.CreerProfil(u"ACADÉMIE"));
        EXPECT_EQ(AMessages, std::vector<String>{SProfilMessagerieDejaExistant});
        EXPECT_EQ(AFiche.Affichage().Nombre(), 3u);
        EXPECT_EQ(AFiche.Affichage().LireProfilAffiche(3)->Profil.Parametres.NomServeur, u"smtp.rectorat.example");

        // Selecting without a change leaves a profile as it was; the slider alone modifies.
        AFiche.SelectionnerLigne(2);
        AFiche.SelectionnerLigne(1);
        EXPECT_EQ(AFiche.Affichage().LireProfilAffiche(2)->Statut, SMP_NonModifie);
        AFiche.Frame()->RegletteTimeout->setValue(45);
        AFiche.SelectionnerLigne(0);
        EXPECT_EQ(AFiche.Affichage().LireProfilAffiche(1)->Statut, SMP_Modifie);
        EXPECT_EQ(AFiche.Affichage().LireProfilAffiche(3)->Statut, SMP_Cree);

        // Deleted: the server's profile is named for deletion, one made in this visit is not.
        AFiche.SelectionnerLigne(2);
        AFiche.SupprimerProfilSelectionne();
        ASSERT_TRUE(AFiche.CreerProfil(u"Temporaire"));
        AFiche.SupprimerProfilSelectionne();
        EXPECT_EQ(AFiche.ProfilsSupprimes().size(), 1u);
        EXPECT_FALSE(AFiche.Frame()->isVisibleTo(AFiche.PanelParametres));
        EXPECT_EQ(AFiche.NombreLignesListe(), 2);
        // Renamed.
        ASSERT_TRUE(AFiche.RenommerProfil(1, u"Académie de Lyon"));

        // Nothing reached the service yet.
        EXPECT_EQ(ANomsVusAilleurs(), ANomsAvant);
        QTest::mouseClick(AFiche.BtnValider, Qt::LeftButton);
    });
    GererProfilsMessagerie(AService);
}

void GererProfilsCreerDeux(IServiceProfilsMessagerie* AService) {
    QuandLaFicheSAffiche([](TFicheGestionProfilsMessagerie& AFiche) {
        AFiche.CreerProfil(u"Pirate");
        AFiche.CreerProfil(u"Corsaire");
        AFiche.BtnValiderClick();
    });
    GererProfilsMessagerie(AService);
}
