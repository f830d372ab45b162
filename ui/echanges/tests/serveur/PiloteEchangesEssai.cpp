// The form's side of the automatic iCal export tests: apart from the server's side, whose
// network headers and the controls' share names.

#include "ui/echanges/tests/serveur/PiloteEchangesEssai.h"

#include "foundation/objects/DictionnaireExtensions.h"
#include "foundation/objects/GestionMessageSimple.h"
#include "printing/commun/OptionsCibleICALBrv.h"
#include "ui/controls/VqCustomCheckBox.h"
#include "ui/controls/VqbsSkinButton.h"
#include "ui/controls/VqbsSkinEdits.h"
#include "ui/echanges/FicheExportIcalAuto.h"
#include "ui/echanges/FicheParametresInternet.h"
#include "ui/echanges/FrameImpOptionsICal.h"
#include "ui/echanges/FrameParametresExportAuto.h"
#include "ui/controls/VqRadioButton.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace {

std::vector<String> g_messagesICal;
std::vector<int> g_genresICal;
int32_t NoterMessageICal(const String& AMessage, const String&, TypeGenreMessageSimple AGenre) {
    g_messagesICal.push_back(AMessage);
    g_genresICal.push_back(int(AGenre));
    return 1;
}

// The messages of the test noted for its life.
struct TNotesMessages {
    TNotesMessages() {
        g_messagesICal.clear();
        g_genresICal.clear();
        TSingletonDictionnaireExtensions::AjouterExtension(IPileGestionMessageSimple::IID, Pile.get());
    }
    ~TNotesMessages() { TSingletonDictionnaireExtensions::SupprimerExtension(IPileGestionMessageSimple::IID); }
    ComPtr<IGestionMessageSimple> Notes{new TGestionMessageSimpleCallback(NoterMessageICal, false, nullptr)};
    ComPtr<TPileGestionMessageSimple> Pile{new TPileGestionMessageSimple(Notes.get())};
};

// The folder typed in its field (without its last slash) as a user types it, then the field
// left by the key given: the folder is the export's, its slash added, and the form stays open.
void TaperDossierICal(TFicheExportIcalAuto& AFiche, const String& ADossier, Qt::Key ATouche) {
    QTest::mouseClick(AFiche.EditChemin, Qt::LeftButton);
    ASSERT_TRUE(AFiche.EditChemin->hasFocus());
    AFiche.EditChemin->selectAll();
    QString tape = QString::fromStdU16String(ADossier);
    if (tape.endsWith(QLatin1Char('/'))) tape.chop(1);
    QTest::keyClicks(AFiche.EditChemin, tape);
    QTest::keyClick(AFiche.EditChemin, ATouche);
    EXPECT_EQ(AFiche.EditChemin->text().toStdU16String(), ADossier);
    EXPECT_TRUE(AFiche.isVisible()) << "the key validates the field only";
    EXPECT_EQ(AFiche.ModalResult(), cResultatAucun);
}

} // namespace

void ChoisirOptionsICalClasses(TBaseXiBrv* ABase, const String& ADossier) {
    TNotesMessages notes;
    TFicheExportIcalAuto fiche(ABase, teiCal_Prof);
    fiche.show();
    QApplication::setActiveWindow(&fiche);
    // Teachers first, then the classes' page as the list chooses it.
    fiche.CBTypeDonneesChange(1);
    ASSERT_EQ(fiche.Genre(), teiCal_Classe);
    EXPECT_TRUE(fiche.CBAvecGenerationICALComposante->isVisibleTo(&fiche));
    TaperDossierICal(fiche, ADossier, Qt::Key_Tab);
    fiche.CBAvecGenerationICALComposante->SetChecked(true);
    TFrameImpOptionsICal* f = fiche.FrameOptions();
    f->CheckBoxAvecCoursAnnules->SetChecked(true);
    f->CheckBoxPourClasseCoursPartie->SetChecked(true);
    f->CBIgnorerCalendrierVide->SetChecked(true);
    // Every 4 hours.
    TFrameParametresExportAuto* p = fiche.FramePlanification();
    p->CBActiver->SetChecked(true);
    p->RBToutesLes->SetChecked(true);
    p->CBPeriode->setCurrentIndex(2);
    p->Clic();
    QTest::mouseClick(fiche.ButtonImprimer, Qt::LeftButton);
    EXPECT_EQ(fiche.ModalResult(), cResultatOK);
    EXPECT_TRUE(g_messagesICal.empty()) << ToUtf8(g_messagesICal.front());
}

void VerifierOptionsICalClasses(TBaseXiBrv* ABase, const String& ADossier) {
    TNotesMessages notes;
    TFicheExportIcalAuto fiche(ABase, teiCal_Classe);
    fiche.show();
    EXPECT_EQ(fiche.EditChemin->text().toStdU16String(), ADossier);
    EXPECT_TRUE(fiche.CBAvecGenerationICALComposante->Checked());
    TFrameImpOptionsICal* f = fiche.FrameOptions();
    EXPECT_TRUE(f->CheckBoxAvecCoursAnnules->Checked());
    EXPECT_TRUE(f->CheckBoxPourClasseCoursPartie->Checked());
    EXPECT_TRUE(f->CheckBoxPourClasseCoursClasse->Checked()) << "the default filter stays";
    EXPECT_TRUE(f->CBIgnorerCalendrierVide->Checked());
    TFrameParametresExportAuto* p = fiche.FramePlanification();
    EXPECT_TRUE(p->CBActiver->Checked());
    EXPECT_TRUE(p->RBToutesLes->Checked());
    EXPECT_EQ(p->CBPeriode->currentText(), QStringLiteral("4 Heures"));
    // The other kind kept its own options.
    fiche.CBTypeDonneesChange(0);
    EXPECT_TRUE(fiche.EditChemin->text().isEmpty());
    EXPECT_FALSE(fiche.FrameOptions()->CheckBoxAvecCoursAnnules->Checked());
    EXPECT_FALSE(fiche.FramePlanification()->CBActiver->Checked());
}

std::vector<String> TesterExportICalProfesseurs(TBaseXiBrv* ABase, const String& ADossier, bool ASansDossierDAbord) {
    TNotesMessages notes;
    TFicheExportIcalAuto fiche(ABase, teiCal_Prof);
    fiche.show();
    QApplication::setActiveWindow(&fiche);
    if (ASansDossierDAbord) {
        QTest::mouseClick(fiche.ButtonTester, Qt::LeftButton);
        EXPECT_EQ(g_messagesICal, std::vector<String>{SRepertoireICalVide}) << "no folder yet";
        g_messagesICal.clear();
    }
    TaperDossierICal(fiche, ADossier, Qt::Key_Return);
    QTest::mouseClick(fiche.ButtonTester, Qt::LeftButton);
    return g_messagesICal;
}

std::vector<String> GenresExportICal(TBaseXiBrv* ABase) {
    TFicheExportIcalAuto fiche(ABase, teiCal_Eleve);
    std::vector<String> genres;
    for (int i = 0; i < fiche.CBTypeDonnees->count(); ++i) genres.push_back(fiche.CBTypeDonnees->itemText(i).toStdU16String());
    if (genres.size() == 4) { EXPECT_EQ(fiche.Genre(), teiCal_Prof); }
    return genres;
}

std::vector<String> TesterExportICalEleves(TBaseXiBrv* ABase, const String& ADossier) {
    TNotesMessages notes;
    TFicheExportIcalAuto fiche(ABase, teiCal_Prof);
    fiche.show();
    QApplication::setActiveWindow(&fiche);
    fiche.CBTypeDonneesChange(4);
    EXPECT_EQ(fiche.Genre(), teiCal_Eleve);
    EXPECT_FALSE(fiche.CBAvecGenerationICALComposante->isVisibleTo(&fiche));
    fiche.SetRepertoire(ADossier);
    QTest::mouseClick(fiche.ButtonTester, Qt::LeftButton);
    return g_messagesICal;
}

std::vector<std::pair<String, int>> TesterEnvoiSMS() {
    TNotesMessages notes;
    TFicheParametresInternet fiche;
    fiche.show();
    QApplication::setActiveWindow(&fiche);
    QTest::mouseClick(fiche.BtnTesterSMS, Qt::LeftButton);
    std::vector<std::pair<String, int>> r;
    for (size_t i = 0; i < g_messagesICal.size(); ++i) r.emplace_back(g_messagesICal[i], g_genresICal[i]);
    return r;
}
