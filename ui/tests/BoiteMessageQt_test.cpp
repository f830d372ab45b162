// The lower layers' message boxes shown by Qt: each style's buttons and labels, the button
// clicked answered by its identifier, and a failed assertion's dialog run through it.

#include "ui/formes/BoiteMessageQt.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <functional>

#include <gtest/gtest.h>

namespace {

// Runs AAction on the next modal box once it shows.
void QuandLaBoiteSAffiche(std::function<void(QMessageBox&)> AAction, int AEssais = 200) {
    QTimer::singleShot(1, [AAction, AEssais] {
        if (auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            AAction(*boite);
            return;
        }
        if (AEssais > 0) QuandLaBoiteSAffiche(AAction, AEssais - 1);
        else ADD_FAILURE() << "no box shown";
    });
}

void Cliquer(QMessageBox& ABoite, QMessageBox::StandardButton ABouton) {
    QAbstractButton* b = ABoite.button(ABouton);
    ASSERT_NE(b, nullptr);
    QTest::mouseClick(b, Qt::LeftButton);
}

} // namespace

TEST(BoiteMessageQt, EachStyleAnswersTheButtonClicked) {
    struct Cas {
        uint32_t Style;
        QMessageBox::StandardButton Clic;
        int32_t Attendu;
        QMessageBox::Icon Icone;
    } cas[] = {
        {MB_OK | MB_ICONERROR, QMessageBox::Ok, IDOK, QMessageBox::Critical},
        {MB_YESNO | MB_ICONQUESTION, QMessageBox::No, IDNO, QMessageBox::Question},
        {MB_YESNO | MB_ICONQUESTION, QMessageBox::Yes, IDYES, QMessageBox::Question},
        {MB_YESNOCANCEL | MB_ICONERROR, QMessageBox::Cancel, IDCANCEL, QMessageBox::Critical},
        {MB_YESNOCANCEL | MB_ICONINFORMATION | MB_TASKMODAL, QMessageBox::Yes, IDYES, QMessageBox::Information},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Style);
        QMessageBox::Icon icone = QMessageBox::NoIcon;
        QString titre, texte;
        QuandLaBoiteSAffiche([&](QMessageBox& B) {
            icone = B.icon();
            titre = B.windowTitle();
            texte = B.text();
            Cliquer(B, c.Clic);
        });
        EXPECT_EQ(AfficherBoiteMessageQt(u"Titre", u"Ligne 1\r\nLigne 2", c.Style, TypeNomsBoutons()), c.Attendu);
        EXPECT_EQ(icone, c.Icone);
        EXPECT_EQ(titre, QStringLiteral("Titre"));
        EXPECT_EQ(texte, QStringLiteral("Ligne 1\nLigne 2"));
    }
}

TEST(BoiteMessageQt, AFailedAssertionsDialogRunsThroughIt) {
    DefinirAfficheurMessageBox(&AfficherBoiteMessageQt);
    // "Tjs ignorer", then confirmed.
    QStringList libelles;
    QuandLaBoiteSAffiche([&](QMessageBox& B) {
        for (QAbstractButton* b : B.buttons()) libelles << b->text();
        Cliquer(B, QMessageBox::Cancel);
        QuandLaBoiteSAffiche([](QMessageBox& C) { Cliquer(C, QMessageBox::Yes); });
    });
    EXPECT_EQ(AfficherEchecAssertion(u"Assertion non valide : x", u"x", u"Désactiver ?"), cEchecAssertionIgnorer);
    libelles.sort();
    EXPECT_EQ(libelles, (QStringList{QStringLiteral("Arrêter (INT3)"), QStringLiteral("Continuer"), QStringLiteral("Tjs ignorer")}));
    // "Continuer".
    QuandLaBoiteSAffiche([](QMessageBox& B) { Cliquer(B, QMessageBox::No); });
    EXPECT_EQ(AfficherEchecAssertion(u"Assertion non valide : x", u"x", u"Désactiver ?"), cEchecAssertionContinuer);
    DefinirAfficheurMessageBox(nullptr);
}
