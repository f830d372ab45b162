// The trigger settings frame: the mode shows its own radios only, the stored interval selects
// its item, and a click stores what the user chose.

#include "ui/echanges/FrameParametresExportAuto.h"

#include "ui/controls/VqCustomCheckBox.h"
#include "ui/controls/VqEditHeure.h"
#include "ui/controls/VqRadioButton.h"
#include "ui/controls/VqbsSkinEdits.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace {

TEST(FrameParametresExportAuto, TheModeShowsItsOwnTriggers) {
    TFrameParametresExportAuto frame;
    frame.show();
    frame.Initialiser(true, {});
    EXPECT_TRUE(frame.RBChaqueFermeture->isVisibleTo(&frame));
    EXPECT_FALSE(frame.RBHeureFixe->isVisibleTo(&frame));
    frame.Initialiser(false, {});
    EXPECT_FALSE(frame.RBChaqueEnregistrement->isVisibleTo(&frame));
    EXPECT_TRUE(frame.CBPeriode->isVisibleTo(&frame));
}

TEST(FrameParametresExportAuto, AClickStoresTheChoiceAndTheIntervalSelectsItsItem) {
    TFrameParametresExportAuto frame;
    int changements = 0;
    frame.Initialiser(false, [&] { ++changements; });
    frame.SetActiver(true);
    frame.SetHeureFixe(false);
    for (const auto& [heures, texte] : {std::pair{6.0, "6 Heures"}, std::pair{0.75, "2 Heures"}, std::pair{24.0, "2 Heures"}}) {
        frame.SetPeriode(TypeDuree(heures / 24));
        EXPECT_EQ(frame.CBPeriode->currentText().toStdString(), texte) << heures;
    }
    EXPECT_TRUE(frame.CBPeriode->isEnabled());
    EXPECT_FALSE(frame.EditHeure->isEnabled());
    EXPECT_EQ(changements, 0) << "showing is no change";

    frame.CBPeriode->setCurrentIndex(8);
    frame.Clic();
    EXPECT_NEAR(double(frame.Periode()), 10.0 / 24, 1e-9);
    frame.RBHeureFixe->SetChecked(true);
    EXPECT_TRUE(frame.HeureFixe());
    frame.SetHeure(7 * 60 + 45);
    EXPECT_EQ(frame.Heure(), 7u * 60 + 45);
    frame.CBActiver->SetChecked(false);
    EXPECT_FALSE(frame.Activer());
    EXPECT_FALSE(frame.RBToutesLes->isEnabled());
    EXPECT_EQ(changements, 3);
}

} // namespace
