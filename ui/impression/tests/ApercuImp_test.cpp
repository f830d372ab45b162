// The print preview offscreen over a three-page report: its thumbnails, zoom and navigation
// driven with QTest, the "Pages à imprimer" dialog, and the output launched from it through
// QPrinter's PDF output and the PDF target, read back by pdfinfo and pdftotext.

#include "ui/impression/FicheApercuImp.h"
#include "ui/impression/FicheApercuImpConfiguration.h"
#include "ui/impression/GalerieC86.h"
#include "ui/tests/GalerieEssai.h"

#include "foundation/objects/DictionnaireExtensions.h"
#include "foundation/objects/GestionMessageSimple.h"
#include "foundation/rtl/Utf8.h"
#include "printing/rapports/DessinImp.h"
#include "ui/controls/TlxStringList.h"
#include "ui/controls/VqFlatBoutonImage.h"
#include "ui/controls/VqRadioButton.h"
#include "ui/controls/VqSkinListe.h"
#include "ui/controls/VqbsSkinButton.h"
#include "ui/controls/VqbsSkinControles.h"
#include "ui/controls/VqbsSkinData.h"
#include "ui/controls/VqbsSkinEdits.h"
#include "ui/shell/PlacementFenetres.h"

#include <QLabel>
#include <QPrinter>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace apercu_essai {

std::string Sortie(const std::string& ACommande, int& AStatut) {
    std::string s;
    FILE* p = popen((ACommande + " 2>&1").c_str(), "r");
    if (!p) return s;
    char t[4096];
    size_t n;
    while ((n = fread(t, 1, sizeof t, p)) > 0) s.append(t, n);
    const int e = pclose(p);
    AStatut = WIFEXITED(e) ? WEXITSTATUS(e) : -1;
    return s;
}
std::string Texte(const QString& APdf) {
    int s = -1;
    return Sortie("pdftotext -layout '" + APdf.toStdString() + "' -", s);
}
int Pages(const QString& APdf) {
    int s = -1;
    const std::string info = Sortie("pdfinfo '" + APdf.toStdString() + "'", s);
    const size_t p = info.find("Pages:");
    return p == std::string::npos ? -1 : std::stoi(info.substr(p + 6));
}
size_t Occurrences(const std::string& ATexte, const std::string& AMotif) {
    size_t n = 0;
    for (size_t p = ATexte.find(AMotif); p != std::string::npos; p = ATexte.find(AMotif, p + 1)) ++n;
    return n;
}

// The messages shown, and the answer given to each (6 yes, 7 no).
std::vector<String> GMessages;
int32_t GReponse = 1;
int32_t Noter(const String& AMessage, const String&, TypeGenreMessageSimple) {
    GMessages.push_back(AMessage);
    return GReponse;
}

// A wheel turn over a widget, up or down.
void Molette(QWidget* AWidget, bool AHaut) {
    const QPointF centre = QPointF(AWidget->rect().center());
    QWheelEvent e(centre, AWidget->mapToGlobal(centre), QPoint(), QPoint(0, AHaut ? 120 : -120), Qt::NoButton,
                  Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(AWidget, &e);
}

// Shown and active, as a user's window: the library's buttons take the focus when pressed.
void Montrer(QWidget& AFenetre) {
    AFenetre.show();
    QApplication::setActiveWindow(&AFenetre);
    QApplication::processEvents();
}

void Saisir(QLineEdit* AEdit, const QString& ATexte) {
    AEdit->setFocus();
    AEdit->selectAll();
    QTest::keyClicks(AEdit, ATexte);
    QTest::keyClick(AEdit, Qt::Key_Return);
}

class ApercuImp : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(Dossier.isValid());
        Skin.ChargerPeau(QStringLiteral(":/tlx/peaux/standard/standard.peau"));
        Pile = new TPileGestionMessageSimple(
            ComPtr<IGestionMessageSimple>(new TGestionMessageSimpleCallback(&Noter, false, nullptr)).get());
        TSingletonDictionnaireExtensions::AjouterExtension(IPileGestionMessageSimple::IID, Pile.get());
        GMessages.clear();
        GReponse = 1;
    }
    void TearDown() override { TSingletonDictionnaireExtensions::SupprimerExtension(IPileGestionMessageSimple::IID); }
    QString Fichier(const char* ANom) const { return Dossier.filePath(QString::fromUtf8(ANom)); }

    QTemporaryDir Dossier;
    TVqbsSkinData Skin;
    ComPtr<IPileGestionMessageSimple> Pile;
};

TEST_F(ApercuImp, MiniaturesZoomEtNavigation) {
    TRapportDemonstration demo(3, Dossier.path());
    demo.R.LancerApercu();
    ASSERT_EQ(demo.R.NombrePagesApercu(), 3);
    TFicheApercuImp f(&Skin);
    f.AffecterRapport(&demo.R);
    f.resize(790, 590);
    Montrer(f);
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Aperçu avant impression"));
    // One thumbnail a page, each with ink on its paper; the current page's selected.
    ASSERT_EQ(f.ListeMiniatures->NombreLignes(), 3);
    EXPECT_EQ(f.LigneMiniatureCourante(), 0);
    const QImage m = f.DessinerMiniature(2, QSize(150, 150));
    int encre = 0;
    for (int y = 0; y < m.height(); ++y)
        for (int x = 0; x < m.width(); ++x)
            if (qGray(m.pixel(x, y)) < 200 && qAlpha(m.pixel(x, y)) == 255) ++encre;
    EXPECT_GT(encre, 500);
    // Fit page: the whole page in the box.
    EXPECT_TRUE(f.BoutonZoomAjuste->EstEnfonce());
    EXPECT_LE(f.ImagePage().height(), f.ScrollBox1->viewport()->height());
    EXPECT_EQ(f.PanelPage->Caption(), QStringLiteral(" Page 1 sur 3"));
    EXPECT_FALSE(f.BoutonPagePrec->isEnabled());

    // Navigation: buttons, keys, the thumbnails' wheel and the page edit.
    QTest::mouseClick(f.BoutonPageSuiv, Qt::LeftButton);
    EXPECT_EQ(f.Page(), 2);
    EXPECT_EQ(f.LigneMiniatureCourante(), 1);
    QTest::keyClick(&f, Qt::Key_PageDown);
    EXPECT_EQ(f.Page(), 3);
    EXPECT_FALSE(f.BoutonPageSuiv->isEnabled());
    QTest::keyClick(&f, Qt::Key_Right);
    EXPECT_EQ(f.Page(), 3);
    QTest::keyClick(&f, Qt::Key_Up);
    EXPECT_EQ(f.Page(), 2);
    // Seen by the form before its controls: once, whichever has the focus.
    QTest::keyClick(f.BoutonFermer, Qt::Key_Left);
    EXPECT_EQ(f.Page(), 1);
    QTest::keyClick(f.ListeMiniatures->Liste()->viewport(), Qt::Key_Down);
    EXPECT_EQ(f.Page(), 2);
    QTest::keyClick(f.ListeMiniatures->Liste(), Qt::Key_Down);
    EXPECT_EQ(f.Page(), 3);
    QTest::keyClick(f.EditPage, Qt::Key_Left);
    EXPECT_EQ(f.Page(), 3);
    QTest::keyClick(f.BoutonFermer, Qt::Key_Up);
    EXPECT_EQ(f.Page(), 2);
    Molette(f.ListeMiniatures->Liste()->viewport(), true);
    EXPECT_EQ(f.Page(), 1);
    // A click on the third thumbnail.
    TTlxStringList& miniatures = *f.ListeMiniatures->Liste();
    miniatures.DefinirLigneHaut(2);
    QTest::mouseClick(miniatures.viewport(), Qt::LeftButton, Qt::NoModifier, miniatures.RectangleCellule(0, 2).center());
    EXPECT_EQ(f.Page(), 3);
    EXPECT_EQ(f.LigneMiniatureCourante(), 2);
    // With Shift too, one page: the one clicked; the focus then goes to the page.
    miniatures.DefinirLigneHaut(1);
    QTest::mouseClick(miniatures.viewport(), Qt::LeftButton, Qt::ShiftModifier, miniatures.RectangleCellule(0, 1).center());
    QApplication::processEvents();
    EXPECT_EQ(f.Page(), 2);
    EXPECT_EQ(f.ListeMiniatures->NombreLignesSelectionnees(), 1);
    EXPECT_TRUE(f.ScrollBox1->hasFocus());
    QTest::mouseClick(f.BoutonPremierePage, Qt::LeftButton);
    EXPECT_EQ(f.Page(), 1);
    Saisir(f.EditPage, QStringLiteral("Page 7"));
    EXPECT_EQ(f.Page(), 3);
    EXPECT_EQ(f.EditPage->text(), QStringLiteral("Page 3"));
    Saisir(f.EditPage, QStringLiteral("0"));
    EXPECT_EQ(f.Page(), 1);
    Saisir(f.EditPage, QStringLiteral("deux"));
    EXPECT_EQ(f.Page(), 1);
    EXPECT_EQ(f.EditPage->text(), QStringLiteral("Page 1"));
    ASSERT_EQ(GMessages.size(), 1u);
    EXPECT_EQ(GMessages[0], u"deux : Nombre entier attendu !");

    // Zoom: real size, the steps and their bounds, the edit, the page's wheel.
    QTest::mouseClick(f.BoutonZoom100, Qt::LeftButton);
    EXPECT_EQ(f.Zoom(), 100);
    const int largeur100 = f.ImagePage().width();
    // The page's texts and frames in black, whatever the preview drew around it before.
    int noir = 0;
    for (int y = 0; y < f.ImagePage().height(); ++y)
        for (int x = 0; x < f.ImagePage().width(); ++x)
            if (qGray(f.ImagePage().pixel(x, y)) < 40) ++noir;
    EXPECT_GT(noir, 5000);
    f.SetZoom(200);
    EXPECT_NEAR(f.ImagePage().width() - 20, 2 * (largeur100 - 20), 4);
    f.SetZoom(60);
    QTest::mouseClick(f.BoutonZoomMoins, Qt::LeftButton);
    EXPECT_EQ(f.Zoom(), 40);
    // The buttons stop short of the bounds; the steps themselves end on them.
    f.SetZoom(30);
    EXPECT_FALSE(f.BoutonZoomMoins->isEnabled());
    f.BoutonZoomMoinsClick();
    EXPECT_EQ(f.Zoom(), 20);
    f.SetZoom(230);
    EXPECT_FALSE(f.BoutonZoomPlus->isEnabled());
    f.BoutonZoomPlusClick();
    EXPECT_EQ(f.Zoom(), 240);
    f.SetZoom(200);
    QTest::mouseClick(f.BoutonZoomPlus, Qt::LeftButton);
    EXPECT_EQ(f.Zoom(), 220);
    Saisir(f.EditZoom, QStringLiteral("150 %"));
    EXPECT_EQ(f.Zoom(), 150);
    EXPECT_EQ(f.PanelZoom->Caption(), QStringLiteral(" 150%"));
    Molette(f.ScrollBox1->viewport(), false);
    EXPECT_EQ(f.Zoom(), 170);
    Molette(f.Image1, true);
    EXPECT_EQ(f.Zoom(), 150);
    EXPECT_EQ(f.Page(), 1);
    Saisir(f.EditZoom, QStringLiteral("9999"));
    EXPECT_EQ(f.Zoom(), 240);
    // At 240 per cent the page is dragged: the box scrolls against the mouse.
    const auto souris = [&](QEvent::Type AType, QPoint APoint, Qt::MouseButtons ABoutons) {
        QMouseEvent e(AType, QPointF(APoint), f.Image1->mapToGlobal(QPointF(APoint)), Qt::LeftButton, ABoutons,
                      Qt::NoModifier);
        QApplication::sendEvent(f.Image1, &e);
    };
    QScrollBar* h = f.ScrollBox1->horizontalScrollBar();
    QScrollBar* v = f.ScrollBox1->verticalScrollBar();
    h->setValue(100);
    v->setValue(100);
    souris(QEvent::MouseButtonPress, QPoint(300, 300), Qt::LeftButton);
    souris(QEvent::MouseMove, QPoint(260, 250), Qt::LeftButton);
    souris(QEvent::MouseButtonRelease, QPoint(260, 250), Qt::NoButton);
    souris(QEvent::MouseMove, QPoint(100, 100), Qt::NoButton);
    EXPECT_EQ(h->value(), 140);
    EXPECT_EQ(v->value(), 150);
    QTest::mouseClick(f.BoutonZoomLargeur, Qt::LeftButton);
    EXPECT_LE(f.ImagePage().width(), f.ScrollBox1->viewport()->width());
    EXPECT_GT(f.ImagePage().width(), f.ScrollBox1->viewport()->width() * 9 / 10);
    demo.R.LibererApercu();
}

// The dialog alone: its choices of pages, the copies, the refusals.
TEST_F(ApercuImp, DialoguePagesAImprimer) {
    TFicheApercuImpConfiguration d(&Skin);
    d.Document() = {5, 0, 0, 4, 2};
    Montrer(d);
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Pages à imprimer"));
    // A window manager's resize far below its size leaves it whole.
    const QSize donnee = d.size();
    d.resize(100, 60);
    EXPECT_EQ(d.size(), donnee);
    EXPECT_TRUE(d.RadioBoutonToutesLesPages->Checked());
    EXPECT_EQ(d.RadioBoutonPageEnCours->Caption(), QStringLiteral("Page en cours (n°4)"));
    EXPECT_EQ(d.Document().FPremierePage, 1);
    EXPECT_EQ(d.Document().FDernierePage, 5);
    EXPECT_EQ(d.EditNombreCopies->text(), QStringLiteral("2"));
    QTest::mouseClick(d.RadioBoutonPageEnCours, Qt::LeftButton);
    EXPECT_EQ(d.Document().FPremierePage, 4);
    EXPECT_EQ(d.Document().FDernierePage, 4);
    QTest::mouseClick(d.RadioBoutonPagesChoisies, Qt::LeftButton);
    EXPECT_EQ(d.Document().FPremierePage, 1);
    EXPECT_EQ(d.Document().FDernierePage, 5);
    struct TCas {
        QLineEdit* Edit;
        const char* Texte;
        int32_t Premiere, Derniere;
        const char* Montre;
    };
    const TCas cas[] = {
        {d.EditDernierePageImp, "3", 1, 3, "3"},
        {d.EditPremierePageImp, "4", 1, 3, "1"}, // after the last page
        {d.EditPremierePageImp, "0", 1, 3, "1"},
        {d.EditPremierePageImp, "x", 1, 3, "1"},
        {d.EditPremierePageImp, "2", 2, 3, "2"},
        {d.EditDernierePageImp, "1", 2, 3, "3"}, // before the first page
        {d.EditDernierePageImp, "6", 2, 3, "3"}, // beyond the report
        {d.EditDernierePageImp, "5", 2, 5, "5"}, // widened again
    };
    for (const TCas& c : cas) {
        Saisir(c.Edit, QString::fromUtf8(c.Texte));
        EXPECT_EQ(d.Document().FPremierePage, c.Premiere) << c.Texte;
        EXPECT_EQ(d.Document().FDernierePage, c.Derniere) << c.Texte;
        EXPECT_EQ(c.Edit->text(), QString::fromUtf8(c.Montre)) << c.Texte;
    }
    d.EditNombreCopies->selectAll();
    QTest::keyClick(d.EditNombreCopies, Qt::Key_0);
    EXPECT_EQ(d.EditNombreCopies->text(), QStringLiteral("1"));
    EXPECT_EQ(d.Document().FNombreCopie, 1);
    QTest::keyClicks(d.EditNombreCopies, QStringLiteral("2"));
    EXPECT_EQ(d.Document().FNombreCopie, 12);
    QTest::mouseClick(d.BoutonFermer, Qt::LeftButton);
    EXPECT_FALSE(d.isVisible());

    // One page: only "Toutes".
    TFicheApercuImpConfiguration une(&Skin);
    une.Document() = {1, 0, 0, 1, 1};
    une.show();
    EXPECT_TRUE(une.RadioBoutonToutesLesPages->isEnabled());
    EXPECT_FALSE(une.RadioBoutonPageEnCours->isEnabled());
    EXPECT_FALSE(une.RadioBoutonPagesChoisies->isEnabled());
    EXPECT_FALSE(une.EditPremierePageImp->isEnabled());
}

// The printer through QPrinter's PDF output: pages 2 and 3 and two copies chosen in the dialog;
// above the threshold the user is asked first, and a no prints nothing, nor the question closed
// without an answer (its window closed by the window manager answers 0).
TEST_F(ApercuImp, ImprimanteDepuisLApercu) {
    TRapportDemonstration demo(3, Dossier.path());
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A4));
    TCibleRapportImprimante cible(&demo.R, &printer);
    cible.OptionsImprimante().CopiesTriees = true;
    cible.OptionsImprimante().DeclencherAlerteCible = true;
    cible.OptionsImprimante().LimiteAlerteCible = 1;
    demo.R.SetCibleRapport(&cible, impCibleImprimante);
    for (const int32_t reponse : {7, 0, 6}) {
        SCOPED_TRACE(reponse);
        GMessages.clear();
        GReponse = reponse;
        const QString fichier = Fichier(reponse == 6 ? "oui.pdf" : reponse == 7 ? "non.pdf" : "ferme.pdf");
        printer.setOutputFileName(fichier);
        cible.OptionsImprimante().NbCopies = 1;
        demo.R.LancerApercu();
        TFicheApercuImp f(&Skin);
        f.AffecterRapport(&demo.R);
        Montrer(f);
        EXPECT_TRUE(f.BoutonOutilImpression->isVisible());
        bool vu = false;
        f.SurDialoguePages = [&](TFicheApercuImpConfiguration& D) {
            QTimer::singleShot(0, &D, [&] {
                vu = D.isVisible();
                QApplication::setActiveWindow(&D);
                QTest::mouseClick(D.RadioBoutonPagesChoisies, Qt::LeftButton);
                Saisir(D.EditPremierePageImp, QStringLiteral("2"));
                D.EditNombreCopies->selectAll();
                QTest::keyClicks(D.EditNombreCopies, QStringLiteral("2"));
                QTest::mouseClick(D.BoutonFermer, Qt::LeftButton);
            });
        };
        QTest::mouseClick(f.BoutonOutilImpression, Qt::LeftButton);
        EXPECT_TRUE(vu);
        EXPECT_EQ(f.PremierePageAImprimer(), 2);
        EXPECT_EQ(f.DernierePageAImprimer(), 3);
        EXPECT_EQ(cible.OptionsImprimante().NbCopies, 2);
        QApplication::setActiveWindow(&f);
        QTest::mouseClick(f.BoutonImprimer, Qt::LeftButton);
        // Two pages are more than one: asked first.
        ASSERT_EQ(GMessages.size(), 1u);
        EXPECT_EQ(GMessages[0], u"Vous avez lancé une impression de 2 pages. Confirmez-vous cette impression ?");
        if (reponse != 6) {
            // The refusal interrupts the output: cancelled, nothing written.
            EXPECT_EQ(f.ModalResult(), cResultatAnnuler);
            EXPECT_FALSE(std::filesystem::exists(fichier.toStdString()));
            continue;
        }
        EXPECT_EQ(f.ModalResult(), cResultatOK);
        EXPECT_FALSE(f.isVisible());
        EXPECT_EQ(Pages(fichier), 4);
        const std::string t = Texte(fichier);
        EXPECT_EQ(Occurrences(t, "Emploi du temps de MARTIN Claire"), 0u) << t;
        EXPECT_EQ(Occurrences(t, "Emploi du temps de DURAND Paul"), 2u) << t;
        EXPECT_EQ(Occurrences(t, "Emploi du temps de PETIT Anne"), 2u) << t;
    }
}

// A teacher's week in portrait, then a room list in landscape: the preview draws each page in
// its own orientation, the landscape one whole, its right end (a black band) included. Every page
// was drawn into the size of the report's orientation, the landscape page squeezed into a
// portrait sheet with its right part cut off.
TEST_F(ApercuImp, ChaquePageDansSonOrientation) {
    TRapportDemonstration demo(1, Dossier.path());
    struct TListeEnPaysage : TImprimable {
        using TImprimable::TImprimable;
        bool Fait = false;
        void Initialiser() override {
            TImprimable::Initialiser();
            Fait = false;
        }
        void Avancer() override { Fait = true; }
        bool EstEpuise() override { return Fait; }
        TPrinterOrientation GetOrientationCourante() override { return poLandscape; }
        bool Imprimer(TBlocImpression& B, bool) override {
            const QRect r = B.Rect();
            TDessinImp::PeindreRect(B.Canvas(), QRect(r.right() - r.width() / 10, r.top(), r.width() / 10, r.height()),
                                    Qt::black);
            return true;
        }
    };
    new TListeEnPaysage(&demo.R);
    demo.R.LancerApercu();
    ASSERT_EQ(demo.R.NombrePagesApercu(), 2);
    EXPECT_EQ(demo.R.TaillePageApercu(2), demo.R.TaillePageApercu(1).transposed());
    TFicheApercuImp f(&Skin);
    f.AffecterRapport(&demo.R);
    f.resize(790, 590);
    Montrer(f);
    EXPECT_GT(f.ImagePage().height(), f.ImagePage().width());
    QTest::mouseClick(f.BoutonPageSuiv, Qt::LeftButton);
    ASSERT_EQ(f.Page(), 2);
    const QImage& image = f.ImagePage();
    EXPECT_GT(image.width(), image.height());
    // The band ends the page: black from 9/10 of the paper's width nearly to its right.
    const int32_t y = image.height() / 2;
    EXPECT_EQ(qGray(image.pixel(image.width() * 95 / 100 - 10, y)), 0);
    EXPECT_GT(qGray(image.pixel(image.width() * 80 / 100, y)), 200);
    const QImage m = f.DessinerMiniature(2, QSize(150, 150));
    EXPECT_EQ(qGray(m.pixel(m.width() * 9 / 10, m.height() / 2)), 0);
}

// A generation from the preview: one PDF file per teacher, the preview's pages as they are.
TEST_F(ApercuImp, GenerationPdfDepuisLApercu) {
    TRapportDemonstration demo(3, Dossier.path());
    demo.Pdf.OptionsPDF().UnDocumentParRessource = true;
    demo.R.LancerApercu();
    TFicheApercuImp f(&Skin);
    f.Sortie = TFicheApercuImp::sortieGeneration;
    f.AffecterRapport(&demo.R);
    Montrer(f);
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Aperçu avant génération"));
    EXPECT_EQ(f.BoutonImprimer->text(), QStringLiteral("Générer"));
    EXPECT_FALSE(f.BoutonOutilImpression->isVisible());
    QTest::mouseClick(f.BoutonImprimer, Qt::LeftButton);
    EXPECT_EQ(f.ModalResult(), cResultatOK);
    ASSERT_EQ(demo.Pdf.FichiersEcrits.size(), 3u);
    for (const char* nom : {"MARTIN Claire", "DURAND Paul", "PETIT Anne"}) {
        // Named after the job and the teacher, in ASCII.
        std::string ascii = std::string("Emplois_") + nom + ".pdf";
        std::replace(ascii.begin(), ascii.end(), ' ', '_');
        const QString fichier = Fichier(ascii.c_str());
        EXPECT_EQ(Pages(fichier), 1) << nom;
        EXPECT_NE(Texte(fichier).find(std::string("Emploi du temps de ") + nom), std::string::npos) << nom;
    }
}

// The placement the user left is kept per orientation and given back at the next show.
TEST_F(ApercuImp, PlacementGardeParOrientation) {
    struct TMagasin : IMagasinPlacements {
        std::map<std::pair<QString, QString>, QString> Valeurs;
        QString Lire(const QString& ACle, const QString& ANom) override {
            const auto it = Valeurs.find({ACle, ANom});
            return it == Valeurs.end() ? QString() : it->second;
        }
        void Ecrire(const QString& ACle, const QString& ANom, const QString& AValeur) override {
            Valeurs[{ACle, ANom}] = AValeur;
        }
    } magasin;
    TRapportDemonstration demo(2, Dossier.path());
    demo.R.LancerApercu();
    const QRect laissee(30, 40, 620, 500);
    {
        TFicheApercuImp f(&Skin);
        f.MagasinPlacements = &magasin;
        f.AffecterRapport(&demo.R);
        Montrer(f);
        f.setGeometry(laissee);
        QTest::mouseClick(f.BoutonFermer, Qt::LeftButton);
        EXPECT_EQ(f.ModalResult(), cResultatAnnuler);
        EXPECT_FALSE(f.isVisible());
    }
    EXPECT_EQ(magasin.Lire(QStringLiteral("Windows\\Print"), QStringLiteral("TFicheApercuImppoPortrait")),
              TextePlacement(false, laissee));
    EXPECT_TRUE(magasin.Lire(QStringLiteral("Windows\\Print"), QStringLiteral("TFicheApercuImppoLandscape")).isEmpty());
    TFicheApercuImp portrait(&Skin);
    portrait.MagasinPlacements = &magasin;
    portrait.AffecterRapport(&demo.R);
    Montrer(portrait);
    EXPECT_EQ(portrait.geometry(), laissee);
    portrait.hide();
    // In landscape nothing is kept yet: sized after the screen, within its bounds.
    demo.R.Options().Orientation = poLandscape;
    TFicheApercuImp paysage(&Skin);
    paysage.MagasinPlacements = &magasin;
    paysage.AffecterRapport(&demo.R);
    Montrer(paysage);
    EXPECT_NE(paysage.geometry(), laissee);
    EXPECT_LE(paysage.width(), 1098);
    EXPECT_LE(paysage.height(), 739);
    demo.R.LibererApercu();
}

// Every picture written, none with a fault in its widgets (the galleries' check).
TEST(GalerieC86, EcritChaqueImage) {
    const TPoliceGalerieEssai police;
    QTemporaryDir dossier;
    ASSERT_TRUE(RendreGalerieC86(dossier.path()));
    for (const char* nom : {"apercu.png", "apercu-page2-100.png", "pages-a-imprimer.png", "choix-rendu.png"})
        EXPECT_FALSE(QImage(dossier.filePath(QString::fromUtf8(nom))).isNull()) << nom;
}

} // namespace apercu_essai
