// The month calendar and the date edit: which days can be chosen by mouse and by keyboard and
// how they show, the month chooser's entries, the grid's first cell, the drop-down that leaves
// the focus in the edit.

#include "foundation/graphics/VqConstantes.h"
#include "ui/controls/VqbsSkinEdits.h"
#include "ui/controls/VqbsSkinMonthCalendar.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace {

TDateTime J(int AJour, int AMois, int AAnnee = 2025) { return EncodeDate(AAnnee, AMois, AJour); }

enum Attendu { Choisissable, Interdite, Marquee };

struct CasDate {
    const char* Nom;
    TDateTime Date;
    Attendu Resultat;
};

// March 2025 shown, chosen between the 3rd and the 28th, Sundays and the 12th forbidden, the
// 20th marked in bold red within a frame.
struct Mars2025 : testing::Test {
    Mars2025() {
        Calendrier.SetDate(J(15, 3));
        Calendrier.SetDateMinValeur(J(3, 3));
        Calendrier.SetDateMaxValeur(J(28, 3));
        Calendrier.SetJoursInterdits({Sun});
        Calendrier.AjouterDateInterdite(J(12, 3) + 0.5);
        Calendrier.DatesMarquees()[J(20, 3)] = {{fsBold}, 0x0000FF, 0x00FF00, 2};
        Calendrier.OnNumberClick = [this](TVqbsSkinMonthCalendar*) { ++Clics; };
        Edit.SetMinDate(J(3, 3));
        Edit.SetMaxDate(J(28, 3));
        Edit.SetJoursInterdits({Sun});
        Edit.AjouterDateInterdite(J(12, 3));
    }
    TVqbsSkinMonthCalendar Calendrier;
    TVqbsSkinDateEdit Edit;
    int Clics = 0;
};

const CasDate Cas[] = {
    {"un dimanche", J(9, 3), Interdite},         {"avant le minimum", J(1, 3), Interdite},
    {"après le maximum", J(29, 3), Interdite},   {"une date interdite", J(12, 3), Interdite},
    {"une date marquée", J(20, 3), Marquee},     {"un jour ordinaire", J(18, 3), Choisissable},
};

} // namespace

TEST_F(Mars2025, DaysChosenByMouseAndKeyboardFollowTheForbiddenRulesAndShowTheirStyle) {
    const TJeuxCouleurs& jeu = JeuCouleurs(JeuCouleursDefaut);
    for (const CasDate& cas : Cas) {
        SCOPED_TRACE(cas.Nom);
        const bool permise = cas.Resultat != Interdite;
        EXPECT_EQ(Calendrier.EstDateInterdite(cas.Date), !permise);
        const TStyleCellule style = Calendrier.StyleCellule(cas.Date);
        if (cas.Resultat == Interdite) {
            EXPECT_EQ(style.Texte, jeu.CouleurClaire);
            EXPECT_TRUE(style.Styles.Contains(fsItalic));
            EXPECT_FALSE(style.Cadre);
        } else if (cas.Resultat == Marquee) {
            EXPECT_EQ(style.Texte, 0x0000FF);
            EXPECT_TRUE(style.Styles.Contains(fsBold));
            EXPECT_TRUE(style.Cadre);
            EXPECT_EQ(style.CouleurCadre, 0x00FF00);
        } else {
            EXPECT_EQ(style.Texte, jeu.CouleurFoncee);
            EXPECT_TRUE(style.Styles.Empty());
        }

        // The mouse: a click on the day's cell.
        Calendrier.SetDate(J(15, 3));
        const int clics = Clics;
        const QPoint centre = Calendrier.CentreCellule(cas.Date);
        ASSERT_EQ(Calendrier.DateALaPosition(centre), cas.Date);
        QTest::mouseClick(&Calendrier, Qt::LeftButton, {}, centre);
        EXPECT_EQ(Calendrier.Date(), permise ? cas.Date : J(15, 3));
        EXPECT_EQ(Clics, clics + (permise ? 1 : 0));
        if (permise) {
            const TStyleCellule choisie = Calendrier.StyleCellule(cas.Date);
            EXPECT_EQ(choisie.Texte, clWhite);
            EXPECT_EQ(choisie.Fond, TStyleCellule::Carre) << "marked dates exist: a square, not the ring";
        }

        // The keyboard: the date typed into the edit.
        Edit.clear();
        Edit.setCursorPosition(0);
        QTest::keyClicks(&Edit, QString::fromStdU16String(DateToStr(cas.Date)).remove(u'/'));
        EXPECT_EQ(Edit.Date(), permise ? cas.Date : TDateTime(0)) << Edit.text().toStdString();
    }
}

TEST_F(Mars2025, ClicksOutsideTheGridAndTheRingWithoutMarks) {
    QTest::mouseClick(&Calendrier, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(Calendrier.Date(), J(15, 3));
    EXPECT_EQ(Clics, 0);
    Calendrier.DatesMarquees().clear();
    EXPECT_EQ(Calendrier.StyleCellule(J(15, 3)).Fond, TStyleCellule::AnneauPlein);
    Calendrier.SetDate(J(1, 1)); // clamped to the minimum
    EXPECT_EQ(Calendrier.Date(), J(3, 3));
}

TEST(Calendrier, TheMonthChooserListsTheMonthsBetweenTheBounds) {
    TVqbsSkinMonthCalendar c;
    c.SetDate(J(1, 10, 2024));
    c.SetModeAffichageMoisValeur(MAM_TousEntreMinEtMax);
    c.SetDateMinValeur(J(1, 9, 2024));
    EXPECT_FALSE(c.ModeTousLesMois()) << "one bound alone: the civil year";
    EXPECT_EQ(c.ChoixMois()->count(), 4) << "September to December";
    c.SetDateMaxValeur(J(30, 6, 2025));
    ASSERT_TRUE(c.ModeTousLesMois());
    ASSERT_EQ(c.ChoixMois()->count(), 10);
    EXPECT_EQ(c.ChoixMois()->itemText(0), QStringLiteral("septembre 2024"));
    EXPECT_EQ(c.ChoixMois()->itemText(9), QStringLiteral("juin 2025"));
    EXPECT_EQ(c.ChoixMois()->currentIndex(), 1);
    EXPECT_EQ(c.ChoixMois()->width(), 150);
    EXPECT_TRUE(c.ChoixAnnee()->isHidden());
    c.ChoixMois()->setCurrentIndex(5); // February 2025
    EXPECT_EQ(c.Date(), J(1, 2, 2025));

    TVqbsSkinMonthCalendar annee;
    annee.SetDate(J(1, 6));
    annee.SetDateMinValeur(J(15, 3));
    annee.SetDateMaxValeur(J(20, 10));
    ASSERT_EQ(annee.ChoixMois()->count(), 8);
    EXPECT_EQ(annee.ChoixMois()->itemText(0), QStringLiteral("mars"));
    EXPECT_EQ(annee.ChoixMois()->itemText(7), QStringLiteral("octobre"));
    EXPECT_EQ(annee.ChoixMois()->width(), 100);
    annee.SetDateMinValeur(J(1, 7));
    EXPECT_EQ(annee.Date(), J(1, 7)) << "a minimum later than the date moves it";
    annee.ChoixAnnee()->setValue(1700);
    EXPECT_EQ(annee.Date(), J(1, 7)) << "a year out of range is ignored";
}

TEST(Calendrier, AMonthStartingOnTheFirstWeekDayShowsTheWholeWeekBefore) {
    TVqbsSkinMonthCalendar c;
    c.SetDate(J(10, 7, 2024)); // 1 July 2024 is a Monday
    EXPECT_EQ(c.PremiereCellule(), J(24, 6, 2024));
    c.SetDate(J(10, 9, 2024)); // a Sunday
    EXPECT_EQ(c.PremiereCellule(), J(26, 8, 2024));
    c.SetFirstDayOfWeek(Sun);
    EXPECT_EQ(c.PremiereCellule(), J(25, 8, 2024));
}

TEST(Calendrier, ForbiddenPeriodsCoverWholeDays) {
    TVqbsSkinMonthCalendar c;
    c.AjouterPeriodeInterdite(J(3, 3) + 14.0 / 24, J(5, 3));
    for (int j : {3, 4, 5}) EXPECT_TRUE(c.EstDateInterdite(J(j, 3) + 0.9)) << j;
    EXPECT_FALSE(c.EstDateInterdite(J(6, 3)));
    c.DefinirDatesInterdites({});
    EXPECT_FALSE(c.EstDateInterdite(J(3, 3)));
}

TEST(DateEdit, TheTextCheckRefusesImpossibleDates) {
    TVqbsSkinDateEdit e;
    EXPECT_FALSE(e.EstTexteAcceptable(QStringLiteral("31/02/2024")));
    EXPECT_TRUE(e.EstTexteAcceptable(QStringLiteral("29/02/2024")));
    EXPECT_TRUE(e.EstTexteAcceptable(QStringLiteral("2 /  /    ")));
    EXPECT_FALSE(e.EstTexteAcceptable(QStringLiteral("4 /  /    ")));
    EXPECT_FALSE(e.EstTexteAcceptable(QStringLiteral("12/13/2024")));
    e.AjouterDateInterdite(J(29, 2, 2024));
    EXPECT_FALSE(e.EstTexteAcceptable(QStringLiteral("29/02/2024")));
}

TEST(DateEdit, TheDropDownLeavesTheFocusInTheEditAndClosesWhenActivationLeavesOutsideIt) {
    QWidget fenetre;
    fenetre.resize(300, 250);
    auto* edit = new TVqbsSkinDateEdit(&fenetre);
    edit->setGeometry(10, 10, 120, 20);
    edit->SetDate(J(15, 3));
    fenetre.show();
    QApplication::setActiveWindow(&fenetre);
    edit->setFocus();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenetre));
    edit->OuvrirCalendrier();
    TVqbsSkinPopupMonthCalendar* popup = edit->Calendrier();
    ASSERT_TRUE(popup->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), edit);
    EXPECT_EQ(popup->Date(), J(15, 3));

    // A click on a day: the date is taken, the pop-up closes, the focus never moved.
    QTest::mouseClick(popup, Qt::LeftButton, {}, popup->CentreCellule(J(18, 3)));
    EXPECT_EQ(edit->Date(), J(18, 3));
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), edit);

    edit->OuvrirCalendrier();
    QCursor::setPos(popup->geometry().center());
    popup->ActivationQuittee();
    EXPECT_TRUE(popup->isVisible()) << "the mouse is over it";
    QCursor::setPos(popup->geometry().bottomRight() + QPoint(50, 50));
    QWidget autre;
    autre.show();
    QApplication::setActiveWindow(&autre); // the edit's window is deactivated
    QApplication::processEvents();
    EXPECT_FALSE(popup->isVisible()) << "the activation left while the mouse was outside";
}

TEST(DateEdit, TheDropDownFrameTakesTheSetsDarkShade) {
    TVqbsSkinData skin;
    skin.ChargerPeau(QStringLiteral(":/tlx/peaux/standard/standard.peau"));
    skin.SetSkinJeuxCouleurs(JeuCouleurs(JeuCouleursReference));
    TVqbsSkinPopupMonthCalendar popup;
    popup.SetVqSkinData(&skin);
    skin.SetSkinJeuxCouleurs(JeuCouleurs(14));
    EXPECT_EQ(popup.GetCouleurBordure().CouleurActive(), JeuCouleurs(14).CouleurFoncee);
}
