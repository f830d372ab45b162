// The iCal options page offscreen: the filter boxes change only their own elements of the
// filter, the panels follow the kind, and the trees offer the site only on a base of several
// sites, a site stored as shown ending hidden when it is not offered.

#include "ui/echanges/FrameImpOptionsICal.h"

#include "printing/commun/OptionsCibleICALBrv.h"
#include "ui/controls/VqCustomCheckBox.h"
#include "ui/impression/ImpChoixRendu.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace {

TEST(FrameImpOptionsICal, AFilterBoxChangesOnlyItsOwnElements) {
    TOptionsCibleICALAutoBrv options;
    options.FiltreCours = {impAvecClassePourClasse, impQueCoursDuDomaine};
    TFrameImpOptionsICal frame;
    frame.Initialiser(teiCal_Groupe, &options);
    EXPECT_TRUE(frame.CheckBoxPourClasseCoursClasse->Checked());
    EXPECT_FALSE(frame.CheckBoxAvecCoursAnnules->Checked());

    frame.CheckBoxAvecCoursAnnules->SetChecked(true);
    frame.CheckBoxPourPartieCoursPartie->SetChecked(true);
    frame.CheckBoxPourGroupeCoursComposante->SetChecked(true);
    frame.CheckBoxPourClasseCoursClasse->SetChecked(false);
    EXPECT_EQ(options.FiltreCours, (TypeOptionsFiltreCours{impQueCoursDuDomaine, impAvecCoursAnnules,
                                                           impAvecPartiePourPartie, impAvecComposantePourGroupe}));
    frame.CBIgnorerCalendrierVide->SetChecked(true);
    EXPECT_TRUE(options.IgnorerCalendrierVide);
}

TEST(FrameImpOptionsICal, PanelsFollowTheKind) {
    TOptionsCibleICALAutoBrv options;
    TFrameImpOptionsICal frame;
    frame.show();
    frame.Initialiser(teiCal_Prof, &options);
    EXPECT_FALSE(frame.PanelClasseSeul->isVisibleTo(&frame));
    EXPECT_FALSE(frame.PanelGroupe->isVisibleTo(&frame));
    EXPECT_TRUE(frame.CheckBoxAvecCoursAnnules->isVisibleTo(&frame));
    frame.Initialiser(teiCal_Groupe, &options);
    EXPECT_TRUE(frame.PanelClasseSeul->isVisibleTo(&frame));
    EXPECT_TRUE(frame.PanelGroupe->isVisibleTo(&frame));
    EXPECT_EQ(frame.PanelClasseSeul->y(), frame.PanelGroupe->y() + frame.PanelGroupe->height());
    frame.Initialiser(teiCal_Classe, &options);
    EXPECT_TRUE(frame.PanelClasseSeul->isVisibleTo(&frame));
    EXPECT_FALSE(frame.PanelGroupe->isVisibleTo(&frame));
    EXPECT_EQ(frame.PanelClasseSeul->y(), frame.PanelGroupe->y());
}

TEST(FrameImpOptionsICal, TheSiteIsOfferedOnlyBeyondOneSite) {
    for (const uint32_t sites : {1u, 2u}) {
        TOptionsCibleICALAutoBrv options;
        options.RenduEvenement.Site.Activer(true);
        options.RenduCours.Site.Activer(true);
        options.RenduCours.Salle.Activer(true);
        TFrameImpOptionsICal frame;
        frame.NombreSites = [sites] { return sites; };
        frame.Initialiser(teiCal_Prof, &options);
        EXPECT_EQ(frame.ChoixEvenement().FAffSite >= 0, sites > 1) << sites;
        EXPECT_EQ(frame.ChoixDetails().FAffSite >= 0, sites > 1) << sites;
        EXPECT_EQ(options.RenduEvenement.Site.Actif, sites > 1) << sites;
        EXPECT_EQ(options.RenduCours.Site.Actif, sites > 1) << sites;
        EXPECT_TRUE(options.RenduCours.Salle.Actif);
        EXPECT_GE(frame.ChoixDetails().FAffMemo, 0) << "the memo is offered in the details";
        EXPECT_LT(frame.ChoixEvenement().FAffMemo, 0) << "not in the label";
    }
}

} // namespace
