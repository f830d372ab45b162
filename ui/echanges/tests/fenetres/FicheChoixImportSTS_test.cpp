// The choice of the data of a staff-and-services import and its construction report, offscreen:
// each box clicked enables what it carries and the answer holds the kinds chosen; the report
// shows the controller's lines, main headings in bold.

#include "ui/echanges/FicheChoixImportSTS.h"

#include "exchange/echangenational/DialoguesSTS.h"
#include "ui/controls/VqCheckBoxGroupBox.h"
#include "ui/controls/VqCustomCheckBox.h"
#include "ui/controls/VqbsSkinButton.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

namespace c = echange_national::choix_import_sts;

// A box ticked or unticked as a click does it (its click handler runs).
void Cliquer(TVqSkinCheckBox* ACase) { ACase->SetChecked(!ACase->Checked()); }

TEST(FicheChoixImportSTS, TheInitialStateTakesEverythingButTheServicesTeachers) {
    TFicheChoixImportSTS fiche;
    fiche.show();
    TFrameChoixImportSTSWEB* f = fiche.Frame();
    EXPECT_EQ(f->DonneesChoisies(), c::ParDefaut);
    EXPECT_TRUE(f->CheckAvecEnseignants()->isEnabled());
    EXPECT_EQ(f->LabelExplication()->text(),
              QStringLiteral("Cochez les données issues de STSWEB que vous souhaitez importer dans Tlx."));
}

TEST(FicheChoixImportSTS, EachBoxEnablesWhatItCarries) {
    TFicheChoixImportSTS fiche;
    fiche.show();
    TFrameChoixImportSTSWEB* f = fiche.Frame();
    Cliquer(f->CheckAvecEnseignants());
    EXPECT_EQ(f->DonneesChoisies(), c::ParDefaut | c::ServicesAvecEnseignants);
    // Without teachers the services keep none.
    Cliquer(f->CheckEnseignant());
    EXPECT_FALSE(f->CheckAvecEnseignants()->isEnabled());
    EXPECT_EQ(f->DonneesChoisies(), c::MEF | c::Classes | c::Groupes | c::Services);
    Cliquer(f->CheckEnseignant());
    EXPECT_TRUE(f->CheckAvecEnseignants()->isEnabled());
    // Without classes (and so groups) there are no services to take.
    Cliquer(f->CheckClasse());
    EXPECT_FALSE(f->CheckGroupes()->isEnabled());
    EXPECT_FALSE(f->CheckServices()->isEnabled());
    EXPECT_EQ(f->DonneesChoisies(), c::MEF | c::Enseignants);
    Cliquer(f->CheckClasse());
    EXPECT_EQ(f->DonneesChoisies(), c::ParDefaut);
    // Services unticked: their teachers go with them.
    f->CheckServices()->SetCBChecked(false);
    EXPECT_FALSE(f->CheckAvecEnseignants()->isEnabled());
    EXPECT_EQ(f->DonneesChoisies(), c::MEF | c::Enseignants | c::Classes | c::Groupes);
}

TEST(FicheChoixImportSTS, TheOtherSystemsFileHasNoMEF) {
    TFicheChoixImportSTS fiche;
    fiche.Frame()->ActiverModeProEco();
    fiche.show();
    EXPECT_FALSE(fiche.Frame()->CheckMEF()->isVisible());
    EXPECT_EQ(fiche.Frame()->DonneesChoisies(), c::ParDefaut & ~c::MEF);
    EXPECT_EQ(fiche.Frame()->CheckAvecEnseignants()->Caption(), QStringLiteral("Conserver les enseignants présents dans PROECO"));
}

TEST(FicheChoixImportSTS, TheDialogAnswersOnlyWhenConfirmed) {
    for (const bool confirme : {true, false}) {
        QTimer::singleShot(0, [confirme] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* fiche = dynamic_cast<TFicheChoixImportSTS*>(w); fiche && fiche->isVisible()) {
                    Cliquer(fiche->Frame()->CheckEnseignant());
                    (confirme ? fiche->BtnOK() : fiche->BtnAnnuler())->click();
                }
        });
        uint8_t choix = 0;
        EXPECT_EQ(ChoisirDonneesImportSTS(false, choix), confirme);
        EXPECT_EQ(choix, confirme ? uint8_t(c::MEF | c::Classes | c::Groupes | c::Services) : 0);
    }
}

TEST(FicheRapportSTSWEB, TheReportShowsTheControllersLines) {
    TFicheRapportSTSWEB fiche;
    fiche.Remplir(u"Rapport de construction",
                  {u"A l'issue de la construction à partir de STSWEB, Tlx a récupéré les données suivantes :",
                   u"L'identité de l'établissement", u"3 professeurs", u"2 classes et leurs services",
                   u"Les données complémentaires", u"  - Taux de pondération"});
    fiche.show();
    EXPECT_EQ(fiche.Caption(), QStringLiteral("Rapport de construction"));
    EXPECT_EQ(fiche.LabelTitre()->text(),
              QStringLiteral("A l'issue de la construction à partir de STSWEB, Tlx a récupéré les données suivantes :"));
    ASSERT_EQ(fiche.Rubriques().size(), 5u);
    EXPECT_EQ(fiche.Rubriques()[2]->text(), QStringLiteral("2 classes et leurs services"));
    EXPECT_TRUE(fiche.Rubriques()[0]->font().bold());
    EXPECT_FALSE(fiche.Rubriques()[4]->font().bold());
    fiche.BtnFermer()->click();
    EXPECT_EQ(fiche.ModalResult(), cModalOK);
}

} // namespace
