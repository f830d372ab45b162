// The extended file dialogs: the containers' places in Qt's dialog, the check boxes of
// parameters and the archive proposed for a compacted base.

#include "ui/principale/DialoguesEtendus.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSplitter>

#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

TEST(DialoguesEtendus, TheTopContainerIsAboveTheDialogAndTheMiddleOneUnderTheFileList) {
    TCustomConteneursOpenDialog dialogue;
    dialogue.resize(640, 480);
    dialogue.show();
    QApplication::processEvents();
    auto* liste = dialogue.findChild<QSplitter*>(QStringLiteral("splitter"));
    auto* nom = dialogue.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_TRUE(liste && nom);
    const QRect haut = dialogue.ConteneurHaut()->geometry(), milieu = dialogue.ConteneurMilieu()->geometry();
    EXPECT_TRUE(dialogue.ConteneurHaut()->isVisible());
    EXPECT_EQ(haut.height(), 50);
    EXPECT_LE(haut.bottom(), liste->geometry().top());
    EXPECT_GE(milieu.top(), liste->geometry().bottom());
    EXPECT_LE(milieu.bottom(), nom->geometry().top());
    EXPECT_EQ(milieu.height(), 50);
}

TEST(DialoguesEtendus, TheParametersShownSetTheMiddleContainersHeight) {
    // Asked -> kept, the middle container's height.
    const int cas[][3] = {{4, 4, 110}, {12, 10, 230}, {0, 0, 30}, {-1, 0, 30}};
    for (const auto& c : cas) {
        TCustomCheckBoxOpenDialog dialogue;
        dialogue.SetNombreDeParametre(c[0]);
        EXPECT_EQ(dialogue.NombreDeParametre(), c[1]) << c[0];
        dialogue.show();
        QApplication::processEvents();
        EXPECT_FALSE(dialogue.ConteneurHaut()->isVisible());
        EXPECT_EQ(dialogue.ConteneurMilieu()->height(), c[2]) << c[0];
        EXPECT_TRUE(dialogue.GroupBoxParametre()->isVisible());
        for (int i = 1; i <= TCustomCheckBoxOpenDialog::MaxParametres; ++i)
            EXPECT_EQ(dialogue.Parametre(i)->isVisible(), i <= c[1]) << c[0] << " " << i;
        EXPECT_EQ(dialogue.Parametre(3)->text(), QStringLiteral("Parametre 3"));
    }
}

TEST(DialoguesEtendus, AChosenBaseProposesItsArchiveInTheSameFolder) {
    EXPECT_EQ(TParametreZipSaveDialog::NomArchive(QStringLiteral("/srv/tlx/Lycee.tlx")),
              QStringLiteral("/srv/tlx/Lycee(tlx).zip"));
    TParametreZipSaveDialog dialogue;
    EXPECT_EQ(dialogue.acceptMode(), QFileDialog::AcceptSave);
    dialogue.ChoisirBase(QStringLiteral("/tmp/Lycee.tlx"));
    EXPECT_EQ(dialogue.PanelEdit()->text(), QStringLiteral(" /tmp/Lycee.tlx"));
    dialogue.show();
    QApplication::processEvents();
    auto* nom = dialogue.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_TRUE(nom);
    EXPECT_EQ(nom->text(), QStringLiteral("Lycee(tlx).zip"));
    EXPECT_EQ(dialogue.GroupBoxParametre()->title(), QStringLiteral("Options de compactage"));
    EXPECT_EQ(dialogue.Parametre(1)->text(), QStringLiteral("Avec les photos"));
    EXPECT_FALSE(dialogue.Parametre(5)->isVisible());
    EXPECT_EQ(dialogue.ConteneurHaut()->height(), 25);

    // A double click on the base's panel edits its text in place; the text typed replaces it.
    bool ouverte = false;
    QTimer::singleShot(0, [&] {
        auto* champ = dialogue.PanelEdit()->findChild<QLineEdit*>();
        ouverte = champ && champ->selectedText() == QStringLiteral(" /tmp/Lycee.tlx");
        if (!champ) return;
        QTest::keyClicks(champ, QStringLiteral("/tmp/Autre.tlx"));
        QTest::keyClick(champ, Qt::Key_Return);
    });
    QTest::mouseDClick(dialogue.PanelEdit(), Qt::LeftButton);
    EXPECT_TRUE(ouverte);
    EXPECT_EQ(dialogue.PanelEdit()->text(), QStringLiteral("/tmp/Autre.tlx"));
}
