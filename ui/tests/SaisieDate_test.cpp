// The in-place date entry as the user ends it: validated or cancelled, the day and the final
// key given back, refused dates, and the entry ended by a second one.

#include "foundation/rtl/DateTime.h"
#include "foundation/rtl/FormatSettings.h"
#include "ui/controls/SaisiesSkinnees.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace {

struct SaisieDate : testing::Test {
    SaisieDate() {
        Fenetre.resize(300, 200);
        Autre = new QLineEdit(&Fenetre);
        Autre->setGeometry(10, 150, 100, 20);
        Fenetre.show();
        QApplication::setActiveWindow(&Fenetre);
        Fenetre.setFocus();
        QApplication::processEvents();
    }
    static void Puis(std::function<void(TChampsSkinSaisieDate*)> AFaire) {
        QTimer::singleShot(0, [AFaire] { AFaire(dynamic_cast<TChampsSkinSaisieDate*>(QApplication::focusWidget())); });
    }
    QWidget Fenetre;
    QLineEdit* Autre;
    const QRect Cellule{10, 10, 120, 20};
    TypeToucheDeValidation Finale = tvAucune;
};

// The digits a user types for that day.
QString Chiffres(TDateTime ADate) {
    QString texte = QString::fromStdU16String(FormatDateTime(FormatSettings().ShortDateFormat, ADate));
    texte.remove(QChar(FormatSettings().DateSeparator));
    return texte;
}

// Clears the field with Backspace over the whole text, then types the day.
void TaperDate(TChampsSkinSaisieDate* AChamp, TDateTime ADate) {
    AChamp->selectAll();
    QTest::keyClick(AChamp, Qt::Key_Backspace);
    AChamp->home(false);
    QTest::keyClicks(AChamp, Chiffres(ADate));
}

const TDateTime cDebut = EncodeDate(2027, 3, 15) + TDateTime(0.5); // noon: a time part
const TDateTime cJour = EncodeDate(2027, 3, 15);
const TDateTime cAutreJour = EncodeDate(2027, 4, 2);

TEST_F(SaisieDate, TheKeyThatEndsTheEntryAndWhatComesBack) {
    struct Cas {
        const char* nom;
        std::function<void(TChampsSkinSaisieDate*, QWidget*)> faire;
        TFonctionToucheSaisie fonction;
        bool valide;
        TDateTime date;
        TypeToucheDeValidation finale;
    };
    const auto touche = [](Qt::Key ACle, Qt::KeyboardModifiers AMod = {}) {
        return [=](TChampsSkinSaisieDate* c, QWidget*) { QTest::keyClick(c, ACle, AMod); };
    };
    const auto taperPuis = [](Qt::Key ACle) {
        return [=](TChampsSkinSaisieDate* c, QWidget*) {
            TaperDate(c, cAutreJour);
            QTest::keyClick(c, ACle);
        };
    };
    const TFonctionToucheSaisie defaut, tab = ToucheValidationTabulation;
    const std::vector<Cas> cas = {
        {"Enter: the day without its time", touche(Qt::Key_Return), defaut, true, cJour, tvRetour},
        {"a typed day, Enter", taperPuis(Qt::Key_Return), defaut, true, cAutreJour, tvRetour},
        {"Escape", taperPuis(Qt::Key_Escape), defaut, false, cDebut, tvAucune},
        {"Tab, the caller's", taperPuis(Qt::Key_Tab), tab, true, cAutreJour, tvTabulationAvant},
        {"Tab, not the caller's: leaving", taperPuis(Qt::Key_Tab), defaut, true, cAutreJour, tvAucune},
        {"a click elsewhere", [](TChampsSkinSaisieDate* c, QWidget* a) {
             TaperDate(c, cAutreJour);
             QTest::mouseClick(a, Qt::LeftButton);
         }, defaut, true, cAutreJour, tvAucune},
        {"Delete clears and ends", touche(Qt::Key_Delete), defaut, true, TDateTime(0), tvRetour},
        {"a day picked in the calendar", [](TChampsSkinSaisieDate* c, QWidget*) {
             c->OuvrirCalendrier();
             c->Calendrier()->SetDate(cAutreJour);
             c->Calendrier()->OnNumberClick(c->Calendrier());
         }, defaut, true, cAutreJour, tvRetour},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Fenetre.setFocus();
        QApplication::processEvents();
        QWidget* autre = Autre;
        Puis([&](TChampsSkinSaisieDate* AChamp) {
            ASSERT_NE(AChamp, nullptr);
            c.faire(AChamp, autre);
        });
        TDateTime date = cDebut;
        EXPECT_EQ(SaisirDateSkinnee(&Fenetre, Cellule, nullptr, false, true, c.fonction, Finale, date), c.valide);
        EXPECT_DOUBLE_EQ(double(date), double(c.date));
        EXPECT_EQ(Finale, c.finale);
        EXPECT_EQ(ControleDynamiqueCourant(), nullptr) << "unregistered";
        EXPECT_EQ(Fenetre.findChildren<QLineEdit*>().size(), 1) << "the field freed";
    }
}

TEST_F(SaisieDate, RefusedDatesAndAnEmptyRequiredFieldAreNotValidated) {
    // Enter on an empty required field does nothing; Delete does not clear it.
    TDateTime date = cDebut;
    Puis([](TChampsSkinSaisieDate* c) {
        c->selectAll();
        QTest::keyClick(c, Qt::Key_Backspace);
        QTest::keyClick(c, Qt::Key_Return);
        QTest::keyClick(c, Qt::Key_Delete);
        EXPECT_EQ(DrapeauxFinSaisie(), 0) << "still running";
        c->home(false);
        QTest::keyClicks(c, Chiffres(cAutreJour));
        QTest::keyClick(c, Qt::Key_Return);
    });
    EXPECT_TRUE(SaisirDateSkinnee(&Fenetre, Cellule, nullptr, true, true, {}, Finale, date));
    EXPECT_DOUBLE_EQ(double(date), double(cAutreJour));

    // Left empty: cancelled.
    date = cDebut;
    Puis([this](TChampsSkinSaisieDate* c) {
        c->selectAll();
        QTest::keyClick(c, Qt::Key_Backspace);
        QTest::mouseClick(Autre, Qt::LeftButton);
    });
    EXPECT_FALSE(SaisirDateSkinnee(&Fenetre, Cellule, nullptr, true, true, {}, Finale, date));
    EXPECT_DOUBLE_EQ(double(date), double(cDebut));

    // A day after the maximum, or a forbidden week day, cannot be typed in; a half-typed date
    // is not validated by Enter and is dropped on leaving.
    struct Cas {
        const char* nom;
        std::function<void(TChampsSkinSaisieDate*)> regle;
    };
    const std::vector<Cas> cas = {
        {"after the maximum", [](TChampsSkinSaisieDate* c) { c->SetMaxDate(EncodeDate(2027, 3, 31)); }},
        {"a forbidden week day", [](TChampsSkinSaisieDate* c) {
             c->SetJoursInterdits(TbsDaysOfWeeks{TbsDaysOfWeek(DayOfWeek(cAutreJour) - 1)});
         }},
        {"a forbidden date", [](TChampsSkinSaisieDate* c) { c->AjouterDateInterdite(cAutreJour); }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        date = cDebut;
        Puis([&](TChampsSkinSaisieDate* AChamp) {
            c.regle(AChamp);
            TaperDate(AChamp, cAutreJour);
            EXPECT_EQ(AChamp->Date(), TDateTime(0)) << "refused while typed";
            QTest::keyClick(AChamp, Qt::Key_Return);
            EXPECT_EQ(DrapeauxFinSaisie(), 0) << "Enter refused";
            QTest::mouseClick(Autre, Qt::LeftButton);
        });
        EXPECT_FALSE(SaisirDateSkinnee(&Fenetre, Cellule, nullptr, false, true, {}, Finale, date));
        EXPECT_DOUBLE_EQ(double(date), double(cDebut));
    }
}

TEST_F(SaisieDate, ASecondEntryEndsTheFirst) {
    TDateTime date = cDebut, second = cDebut;
    bool secondOuverte = true;
    Puis([&](TChampsSkinSaisieDate* c) {
        TaperDate(c, cAutreJour);
        TypeToucheDeValidation f2 = tvAucune;
        secondOuverte = SaisirDateSkinnee(&Fenetre, Cellule, nullptr, false, true, {}, f2, second);
    });
    EXPECT_TRUE(SaisirDateSkinnee(&Fenetre, Cellule, nullptr, false, true, {}, Finale, date));
    EXPECT_FALSE(secondOuverte);
    EXPECT_DOUBLE_EQ(double(date), double(cAutreJour));
    EXPECT_DOUBLE_EQ(double(second), double(cDebut));
    EXPECT_FALSE(TerminerSaisieDynamique(false)) << "none runs any more";
}

} // namespace
