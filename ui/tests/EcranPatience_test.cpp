// The wait screen of a long operation: gauge and trace of each step, an interrupt clicked
// during a step seen at the next one, the end announced and the screen closed by its button.
// The refreshes are timed on a clock the tests move.

#include "ui/controls/VqPopupMenu.h"
#include "ui/controls/VqSkinMemo.h"
#include "ui/controls/VqbsSkinButton.h"
#include "ui/controls/VqbsSkinControles.h"
#include "ui/controls/VqbsSkinData.h"
#include "ui/formes/VqEcranPatience.h"
#include "ui/tests/UiEssai.h"

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace {

struct Patience : testing::Test {
    Patience() { Skin.ChargerPeau(CheminPeauStandard); }
    std::unique_ptr<TFichePatience> Creer(bool AJauge, bool AInterruptible, bool ATrace, bool AEnTete = false) {
        std::unique_ptr<TFichePatience> fiche(
            CreerFichePatience(&Skin, QStringLiteral("Import"), QStringLiteral("Lecture des élèves"), AJauge, AInterruptible,
                               ATrace, AEnTete));
        fiche->Horloge = [this] { return Maintenant; };
        return fiche;
    }
    // A click on the button once the events are next let through.
    static void CliquerBientot(TVqbsSkinButton* ABouton) {
        QTimer::singleShot(0, ABouton, [ABouton] { QTest::mouseClick(ABouton, Qt::LeftButton); });
    }
    TVqbsSkinData Skin;
    uint32_t Maintenant = 0;
};

TEST_F(Patience, ATenStepRunShowsItsGaugeAndTraceAndStopsAtTheStepAfterAnInterrupt) {
    for (const bool interrompre : {false, true}) {
        auto fiche = Creer(true, true, true);
        fiche->ProgressionMax = 10;
        fiche->show();
        std::vector<int> jauge;
        std::vector<QString> pourcents;
        int etapes = 0;
        for (int etape = 1; etape <= 10; ++etape) {
            if (fiche->Interrompu()) break;
            ++etapes;
            if (interrompre && etape == 4) CliquerBientot(fiche->BtnInterrompre());
            Maintenant += 1000;
            fiche->SetProgression(fiche->Progression() + 1);
            fiche->AjouterTrace(QStringLiteral("Étape %1\r\n").arg(etape));
            jauge.push_back(fiche->ProgressBar()->value());
            pourcents.push_back(fiche->PanelPourcent()->Caption());
        }
        ASSERT_EQ(etapes, interrompre ? 4 : 10) << "the click during step 4 is seen before step 5";
        EXPECT_TRUE(fiche->Interrompu() == interrompre);
        for (int k = 0; k < etapes; ++k) {
            EXPECT_EQ(jauge[size_t(k)], (k + 1) * 10);
            EXPECT_EQ(pourcents[size_t(k)], QStringLiteral("%1%").arg((k + 1) * 10));
        }
        QString attendu;
        for (int k = 1; k <= etapes; ++k) attendu += QStringLiteral("Étape %1\n").arg(k);
        EXPECT_EQ(fiche->Memo1()->toPlainText(), attendu);
        EXPECT_EQ(fiche->BtnInterrompre()->text(), QStringLiteral("&Interrompre"));

        // The end: the button now closes the screen, which the wait ends with.
        CliquerBientot(fiche->BtnInterrompre());
        fiche->FinTraitement();
        EXPECT_TRUE(fiche->Termine());
        EXPECT_EQ(fiche->BtnInterrompre()->text(), QStringLiteral("&Fermer"));
        EXPECT_TRUE(fiche->Memo1()->toPlainText().endsWith(QStringLiteral("Fin de traitement\n")));
        EXPECT_FALSE(fiche->isVisible()) << "closed by its button";
    }
}

TEST_F(Patience, TheGaugeIsRefreshedAtMostOnceAnIntervalAndOnlyForANewValue) {
    auto fiche = Creer(true, true, false);
    fiche->show();
    Maintenant = 0xFFFFFF00u; // the tick count wraps during the test
    fiche->SetPourcentage(10);
    EXPECT_EQ(fiche->ProgressBar()->value(), 10);
    Maintenant += 200;
    fiche->SetPourcentage(20);
    EXPECT_EQ(fiche->ProgressBar()->value(), 10) << "within the interval";
    Maintenant += 301;
    fiche->SetPourcentage(20);
    EXPECT_EQ(fiche->ProgressBar()->value(), 20) << "past the interval, across the wrap";
    Maintenant += 1000;
    fiche->SetPourcentage(20);
    Maintenant += 100;
    fiche->SetPourcentage(30);
    EXPECT_EQ(fiche->ProgressBar()->value(), 30) << "the same value refreshed nothing: the last refresh is the older one";

    // Steps clamped to 0..max; without steps nothing changes.
    fiche->ProgressionMax = 4;
    for (const auto& [pas, pourcent] : {std::pair{-3, 0}, std::pair{9, 100}, std::pair{1, 25}}) {
        Maintenant += 1000;
        fiche->SetProgression(pas);
        EXPECT_EQ(fiche->ProgressBar()->value(), pourcent) << pas;
        EXPECT_EQ(fiche->PanelPourcent()->Caption(), QStringLiteral("%1%").arg(pourcent));
    }
    EXPECT_EQ(fiche->Progression(), 1);
    fiche->ProgressionMax = 0;
    Maintenant += 1000;
    fiche->SetProgression(3);
    EXPECT_EQ(fiche->Progression(), 1);
    EXPECT_EQ(fiche->ProgressBar()->value(), 25);
}

TEST_F(Patience, ThePanelsAndTheSizeFollowTheScreensOptions) {
    {
        // Trace without interrupt: the button waits, captioned Fermer, until the end.
        auto fiche = Creer(false, false, true, true);
        EXPECT_TRUE(fiche->PanelGauge()->isHidden());
        EXPECT_FALSE(fiche->PanelBouton()->isHidden());
        EXPECT_FALSE(fiche->BtnInterrompre()->isEnabled());
        EXPECT_EQ(fiche->BtnInterrompre()->text(), QStringLiteral("&Fermer"));
        EXPECT_TRUE(fiche->Termine());
        fiche->show();
        EXPECT_EQ(fiche->ClientWidth(), 590);
        EXPECT_EQ(fiche->ClientHeight(), 300 + 51);
        fiche->AjouterTrace(QStringLiteral("premier\r\n"));
        fiche->AjouterTrace(QStringLiteral("second\r\n"));
        EXPECT_EQ(fiche->Memo1()->toPlainText(), QStringLiteral("second\npremier\n")) << "new lines in front";
        // Hiding the screen ends the wait for the end.
        QTimer::singleShot(0, fiche.get(), [&] { fiche->hide(); });
        fiche->FinTraitement();
        EXPECT_TRUE(fiche->BtnInterrompre()->isEnabled());
        EXPECT_TRUE(fiche->Interrompu());
    }
    {
        auto fiche = Creer(true, true, false);
        EXPECT_TRUE(fiche->PanelTrace()->isHidden());
        fiche->show();
        EXPECT_EQ(fiche->ClientWidth(), 250) << "never narrower";
        EXPECT_GE(fiche->ClientHeight(), 45 + 44 + 51);
        const int largeur = fiche->ClientWidth();
        fiche->SetTexte(QStringLiteral("Lecture des élèves, de leurs responsables, de leurs options et de leurs "
                                       "divisions dans le fichier national"));
        EXPECT_GT(fiche->ClientWidth(), largeur) << "a long message line widens the screen";
        EXPECT_GE(fiche->PanelTexte()->width(), QFontMetrics(fiche->PanelTexte()->font()).horizontalAdvance(fiche->Texte()));
        EXPECT_LE(fiche->PanelTexte()->geometry().bottom(), fiche->PanelGauge()->geometry().top());
    }
}

TEST(SkinMemo, TheOuterBarFollowsTheLinesAndTheMenuTheSelection) {
    QWidget fenetre;
    fenetre.resize(300, 120);
    auto* memo = new TVqSkinMemo(&fenetre);
    memo->setGeometry(0, 0, 280, 100);
    auto* barre = new TVqbsSkinScrollBar(Qt::Vertical, &fenetre);
    barre->setGeometry(281, 0, 19, 100);
    memo->SetVScrollBar(barre);
    fenetre.show();
    EXPECT_TRUE(barre->isHidden()) << "the text fits";
    for (int k = 0; k < 30; ++k) memo->appendPlainText(QStringLiteral("ligne %1").arg(k));
    QApplication::processEvents();
    ASSERT_FALSE(barre->isHidden());
    EXPECT_EQ(barre->maximum(), memo->NombreLignes());
    EXPECT_EQ(memo->NombreLignes(), 30);
    EXPECT_EQ(barre->pageStep(), memo->LignesVisibles() + 1);
    EXPECT_EQ(barre->value(), memo->PremiereLigneVisible());
    barre->setValue(5);
    EXPECT_EQ(memo->PremiereLigneVisible(), 5) << "the bar scrolls the memo";
    memo->clear();
    EXPECT_TRUE(barre->isHidden()) << "cleared: in step at once";

    memo->setPlainText(QStringLiteral("un\ndeux"));
    memo->selectAll();
    // The menu runs its own loop: read while it shows, then closed.
    std::map<QString, bool> actifs;
    const auto ouvrir = [&] {
        actifs.clear();
        QTimer::singleShot(0, memo, [&] {
            ASSERT_TRUE(memo->MenuContextuel());
            for (QAction* action : memo->MenuContextuel()->actions())
                if (!action->isSeparator()) actifs[action->text()] = action->isEnabled();
            memo->MenuContextuel()->hide();
        });
        QContextMenuEvent clavier(QContextMenuEvent::Keyboard, QPoint(-1, -1), QPoint(-1, -1));
        QApplication::sendEvent(memo, &clavier);
    };
    ouvrir();
    ASSERT_EQ(actifs.size(), 6u);
    EXPECT_FALSE(actifs.at(QStringLiteral("Sélectionner tout"))) << "all is selected already";
    EXPECT_TRUE(actifs.at(QStringLiteral("Couper")));
    EXPECT_TRUE(actifs.at(QStringLiteral("Copier")));
    memo->setReadOnly(true);
    ouvrir();
    for (const char* nom : {"Couper", "Coller", "Supprimer"}) EXPECT_FALSE(actifs.at(QString::fromUtf8(nom))) << nom;
    EXPECT_TRUE(actifs.at(QStringLiteral("Copier")));
}

} // namespace
