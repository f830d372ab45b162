// The integer and hour edits as a user types into them, and the in-place entries' key protocol:
// which key ends an entry, validated or cancelled, with which value and final key.

#include "foundation/objects/DictionnaireExtensions.h"
#include "foundation/objects/GestionMessageSimple.h"
#include "ui/controls/ChampsSaisie.h"
#include "ui/controls/LongueurSaisie.h"
#include "ui/controls/SaisieDuree.h"
#include "ui/controls/TlxStringList.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolTip>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <vector>

namespace {

// Keys typed one by one; "<" stands for Backspace.
void Taper(QWidget* AChamp, const char* ATouches) {
    for (const char* c = ATouches; *c; ++c) {
        if (*c == '<')
            QTest::keyClick(AChamp, Qt::Key_Backspace);
        else
            QTest::keyClick(AChamp, *c);
    }
}

TEST(EditEntier, KeystrokesAndPastesKeepAWholeNumberWithinTheDigitsOfTheBounds) {
    struct Cas {
        bool negatif;
        int min, max;
        const char* touches;
        const char* texte;
        int valeur;
    };
    const Cas cas[] = {
        {false, 0, 50, "123", "12", 12},   // two digits for 50
        {true, 0, 50, "-5", "5", 5},       // a lower bound of 0 refuses the sign
        {true, -9, 100, "-5", "-5", -5},
        {true, -9, 100, "-12", "-1", -1},  // two characters for -9
        {true, -9, 100, "100", "100", 100},
        {true, 0, 0, "-3-", "-3", -3},     // a second minus sign
        {true, 0, 0, "3-", "3", 3},        // a minus sign after a digit
        {false, 0, 0, "7<", "7", 7},       // the only digit deleted: the value comes back
        {false, 0, 0, "a4b", "4", 4},
    };
    for (const Cas& c : cas) {
        TVqEditEntier edit;
        edit.SetBornes(c.negatif, c.min, c.max);
        edit.setText(QString());
        edit.show();
        Taper(&edit, c.touches);
        EXPECT_EQ(edit.text(), QString::fromLatin1(c.texte)) << c.touches;
        EXPECT_EQ(edit.Valeur(), c.valeur) << c.touches;
    }
    {
        TVqEditEntier edit;
        edit.VideAutorise = true;
        edit.SetValeur(5);
        edit.show();
        edit.end(false);
        Taper(&edit, "<");
        EXPECT_EQ(edit.text(), QString());
        EXPECT_EQ(edit.Valeur(), 0) << "empty means 0";
    }
    {
        // Pastes: a number is taken, anything else shows the value again; the clipboard's
        // shortcut itself is a refused character.
        TVqEditEntier edit;
        edit.SetBornes(false, 0, 999);
        edit.SetValeur(8);
        edit.selectAll();
        edit.insert(QStringLiteral("250"));
        EXPECT_EQ(edit.Valeur(), 250);
        edit.selectAll();
        edit.insert(QStringLiteral("2x5"));
        EXPECT_EQ(edit.text(), QStringLiteral("250"));
        // Digits of another script look like a number but give no value.
        edit.selectAll();
        edit.insert(QString::fromUtf16(u"\u0663\u0664"));
        EXPECT_EQ(edit.text(), QStringLiteral("250"));
        EXPECT_EQ(edit.Valeur(), 250);
        QApplication::clipboard()->setText(QStringLiteral("31"));
        edit.selectAll();
        QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(edit.text(), QStringLiteral("250"));
    }
    {
        // Leaving rewrites the text from the value, except the marker.
        QWidget fenetre;
        auto* edit = new TVqEditEntier(&fenetre);
        auto* autre = new QLineEdit(&fenetre);
        autre->move(0, 40);
        fenetre.show();
        QApplication::setActiveWindow(&fenetre);
        edit->setFocus();
        edit->setText(QStringLiteral("007"));
        autre->setFocus();
        EXPECT_EQ(edit->text(), QStringLiteral("7"));
        edit->setFocus();
        edit->AfficherTexteInvalide(QString());
        EXPECT_EQ(edit->text(), QStringLiteral("XXX"));
        EXPECT_EQ(edit->Valeur(), 0);
        autre->setFocus();
        EXPECT_TRUE(edit->AfficheTexteInvalide());
    }
}

TEST(EditHeure, TypingKeepsAValidTimeAndTheTextConvertsToATimeOfDay) {
    struct Cas {
        const char* depart;
        int position;
        const char* touches;
        const char* texte;
    };
    const Cas cas[] = {
        {"15:00", 0, "7", "23:00"},  // a first digit past 23 makes the hour 23
        {"15:00", 0, "2", "23:00"},  // 25 corrected
        {"20:00", 1, "5", "20:00"},  // 25 refused on the second digit
        {"20:00", 1, "3", "23:00"},
        {"12:00", 3, "6", "12:00"},  // 60 minutes refused
        {"12:00", 3, "59", "12:59"},
        {"00:00", 0, "2359", "23:59"},
    };
    for (const Cas& c : cas) {
        TVqEditHeure edit;
        edit.SetSeparateur(u':');
        edit.setText(QString::fromLatin1(c.depart));
        edit.show();
        edit.setCursorPosition(c.position);
        Taper(&edit, c.touches);
        EXPECT_EQ(edit.displayText(), QString::fromLatin1(c.texte)) << c.depart << " " << c.touches;
    }
    TVqEditHeure edit;
    edit.SetSeparateur(u':');
    edit.setText(QStringLiteral(" 8:30"));
    EXPECT_DOUBLE_EQ(double(edit.GetHeure()), 8.5 / 24);
    EXPECT_EQ(edit.displayText(), QStringLiteral("08:30"));
    edit.SetSeparateur(u'h');
    edit.SetHeure(TDateTime(45000.0 + 17.25 / 24));
    EXPECT_EQ(edit.displayText(), QStringLiteral("17h15"));
    EXPECT_TRUE(TVqEditHeure::HeureValide(23, 59));
    EXPECT_FALSE(TVqEditHeure::HeureValide(24, 0));
    EXPECT_FALSE(TVqEditHeure::HeureValide(0, 60));
}

// A window with a second field to move to, the entries opened over a rectangle of it.
struct Saisie : testing::Test {
    Saisie() {
        Fenetre.resize(300, 200);
        Autre = new QLineEdit(&Fenetre);
        Autre->setGeometry(10, 150, 100, 20);
        Etiquette = new QLabel(QStringLiteral("Port :"), &Fenetre);
        Etiquette->setGeometry(150, 150, 100, 20);
        Fenetre.show();
        QApplication::setActiveWindow(&Fenetre);
        Fenetre.setFocus();
    }
    // What the user does once the field shows.
    static void Puis(std::function<void(QWidget*)> AFaire) {
        QTimer::singleShot(0, [AFaire] { AFaire(QApplication::focusWidget()); });
    }
    QWidget Fenetre;
    QLineEdit* Autre;
    QLabel* Etiquette; // takes no focus
    const QRect Cellule{10, 10, 80, 20};
};

// A 1 typed at the end of the text (over the last minute digit of an hour).
void AjouterUn(QWidget* AChamp) {
    QTest::keyClick(AChamp, Qt::Key_End);
    if (dynamic_cast<TVqEditHeure*>(AChamp)) QTest::keyClick(AChamp, Qt::Key_Left);
    QTest::keyClicks(AChamp, QStringLiteral("1"));
}

bool ToucheFleches(int AKey, Qt::KeyboardModifiers, bool, bool, TypeToucheDeValidation& AFinale) {
    if (AKey == Qt::Key_Down) AFinale = tvFlecheBas;
    else if (AKey == Qt::Key_Up) AFinale = tvFlecheHaut;
    else return ToucheValidationTabulation(AKey, {}, false, false, AFinale);
    return true;
}

TEST_F(Saisie, TheKeyThatEndsAnEntryAndWhatComesBack) {
    enum Genre { Texte, Heure, Entier };
    struct Cas {
        Genre genre;
        const char* nom;
        std::function<void(QWidget*, QWidget*)> faire;
        TFonctionToucheSaisie fonction;
        bool valide;
        TypeToucheDeValidation finale;
    };
    const auto taperPuis = [](Qt::Key ACle, Qt::KeyboardModifiers AMod = {}) {
        return [=](QWidget* AChamp, QWidget*) {
            AjouterUn(AChamp);
            QTest::keyClick(AChamp, ACle, AMod);
        };
    };
    const auto clicAilleurs = [](QWidget* AChamp, QWidget* AAutre) {
        AjouterUn(AChamp);
        QTest::mouseClick(AAutre, Qt::LeftButton);
    };
    QLabel* etiquette = Etiquette;
    const auto clicSansFocus = [etiquette](QWidget* AChamp, QWidget*) {
        AjouterUn(AChamp);
        QTest::mouseClick(etiquette, Qt::LeftButton);
    };
    const TFonctionToucheSaisie defaut, tab = ToucheValidationTabulation, fleches = ToucheFleches;
    const std::vector<Cas> cas = {
        {Texte, "Enter", taperPuis(Qt::Key_Return), defaut, true, tvRetour},
        {Texte, "Escape", taperPuis(Qt::Key_Escape), defaut, false, tvAucune},
        {Texte, "Tab, the caller's", taperPuis(Qt::Key_Tab), tab, true, tvTabulationAvant},
        {Texte, "Tab, not the caller's: leaving", taperPuis(Qt::Key_Tab), defaut, true, tvAucune},
        {Texte, "Shift+Tab: leaving", taperPuis(Qt::Key_Backtab, Qt::ShiftModifier), tab, true, tvAucune},
        {Texte, "Down, the caller's", taperPuis(Qt::Key_Down), fleches, true, tvFlecheBas},
        {Texte, "Down, not the caller's, then Enter",
         [](QWidget* c, QWidget*) {
             QTest::keyClick(c, Qt::Key_End);
             QTest::keyClicks(c, QStringLiteral("1"));
             QTest::keyClick(c, Qt::Key_Down);
             QTest::keyClick(c, Qt::Key_Return);
         },
         defaut, true, tvRetour},
        {Texte, "Enter outside the caller's set still ends", taperPuis(Qt::Key_Return), fleches, true, tvRetour},
        {Texte, "a click elsewhere", clicAilleurs, defaut, true, tvAucune},
        {Texte, "a click on a part that takes no focus", clicSansFocus, defaut, true, tvAucune},
        {Heure, "Enter", taperPuis(Qt::Key_Return), defaut, true, tvRetour},
        {Heure, "Escape", taperPuis(Qt::Key_Escape), defaut, false, tvAucune},
        {Heure, "Tab, the caller's", taperPuis(Qt::Key_Tab), tab, true, tvTabulationAvant},
        {Heure, "Up, the caller's", taperPuis(Qt::Key_Up), fleches, true, tvFlecheHaut},
        {Heure, "a click elsewhere", clicAilleurs, defaut, true, tvAucune},
        {Entier, "Enter", taperPuis(Qt::Key_Return), defaut, true, tvRetour},
        {Entier, "Escape", taperPuis(Qt::Key_Escape), defaut, false, tvAucune},
        {Entier, "Tab, the caller's", taperPuis(Qt::Key_Tab), tab, true, tvTabulationAvant},
        {Entier, "Down, the caller's", taperPuis(Qt::Key_Down), fleches, true, tvFlecheBas},
        {Entier, "a click elsewhere", clicAilleurs, defaut, true, tvAucune},
        {Entier, "a click on a part that takes no focus", clicSansFocus, defaut, true, tvAucune},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Fenetre.setFocus();
        QApplication::processEvents();
        TypeToucheDeValidation finale = tvAucune;
        QWidget* autre = Autre;
        Puis([&](QWidget* AChamp) { c.faire(AChamp, autre); });
        if (c.genre == Texte) {
            QString texte = QStringLiteral("abc");
            EXPECT_EQ(SaisieTexte(&Fenetre, Cellule, 0, false, false, c.fonction, true, finale, texte), c.valide);
            EXPECT_EQ(texte, c.valide ? QStringLiteral("abc1") : QStringLiteral("abc"));
        } else if (c.genre == Heure) {
            TDateTime heure(8.0 / 24);
            QString texte;
            EXPECT_EQ(SaisieHeure(&Fenetre, Cellule, u':', false, false, c.fonction, finale, heure, texte), c.valide);
            EXPECT_DOUBLE_EQ(double(heure), c.valide ? (8 * 60 + 1) / 1440.0 : 8.0 / 24);
            EXPECT_EQ(texte, c.valide ? QStringLiteral("08:01") : QString());
        } else {
            int valeur = 4;
            EXPECT_EQ(SaisieEntier(&Fenetre, Cellule, false, 0, 0, false, false, c.fonction, finale, valeur, false,
                                   QString()),
                      c.valide);
            EXPECT_EQ(valeur, c.valide ? 41 : 4);
        }
        EXPECT_EQ(finale, c.finale);
        EXPECT_EQ(ControleDynamiqueCourant(), nullptr) << "unregistered";
        EXPECT_EQ(Fenetre.findChildren<QLineEdit*>().size(), 1) << "the field freed";
    }
}

TEST_F(Saisie, ARequiredFieldIsNotValidatedEmptyAndASecondEntryEndsTheFirst) {
    TypeToucheDeValidation finale = tvAucune;
    QString texte = QStringLiteral("x");
    Puis([](QWidget* c) {
        QTest::keyClick(c, Qt::Key_Backspace);
        QTest::keyClick(c, Qt::Key_Return); // ignored: empty
        QTest::keyClicks(c, QStringLiteral("y"));
        QTest::keyClick(c, Qt::Key_Return);
    });
    EXPECT_TRUE(SaisieTexte(&Fenetre, Cellule, 0, false, true, {}, true, finale, texte));
    EXPECT_EQ(texte, QStringLiteral("y"));

    Puis([this](QWidget* c) {
        QTest::keyClick(c, Qt::Key_Backspace);
        QTest::mouseClick(Autre, Qt::LeftButton);
    });
    EXPECT_FALSE(SaisieTexte(&Fenetre, Cellule, 0, false, true, {}, true, finale, texte)) << "left empty: cancelled";
    EXPECT_EQ(texte, QStringLiteral("y"));

    // While one runs, a second is asked for: the first ends, taken, and the second does not open.
    bool secondOuverte = true;
    QString second;
    Puis([&](QWidget* c) {
        QTest::keyClicks(c, QStringLiteral("z"));
        TypeToucheDeValidation f2 = tvAucune;
        secondOuverte = SaisieTexteSurControle(&Fenetre, 0, false, false, {}, f2, second);
    });
    EXPECT_TRUE(SaisieTexte(&Fenetre, Cellule, 0, false, false, {}, true, finale, texte));
    EXPECT_FALSE(secondOuverte);
    EXPECT_EQ(texte, QStringLiteral("yz"));
    EXPECT_FALSE(TerminerSaisieDynamique(false)) << "none runs any more";
}

// The password typed over a list's cell shows a star for each character and comes back whole.
TEST_F(Saisie, APasswordCellShowsAStarForEachCharacter) {
    auto* liste = new TTlxStringList(&Fenetre);
    liste->setGeometry(0, 0, 300, 140);
    liste->show();
    TypeToucheDeValidation finale = tvAucune;
    QString texte, affiche;
    Puis([&](QWidget* c) {
        QTest::keyClicks(c, QStringLiteral("ab1"));
        affiche = static_cast<QLineEdit*>(c)->displayText();
        QTest::keyClick(c, Qt::Key_Return);
    });
    EXPECT_TRUE(SaisieMotDePasseCellule(liste, 1, 1, 0, false, {}, finale, texte));
    EXPECT_EQ(affiche, QStringLiteral("***"));
    EXPECT_EQ(texte, QStringLiteral("ab1"));
}

// An exception that the application catches while an entry runs (code run from the entry's loop
// failed) ends the entry, failed: what was typed is not taken. With no entry running it changes
// nothing.
TEST_F(Saisie, AnExceptionCaughtWhileAnEntryRunsEndsItFailed) {
    const auto panne = [](QWidget* c) {
        QTest::keyClicks(c, QStringLiteral("7"));
        try {
            throw std::runtime_error("panne");
        } catch (...) {
            SignalerExceptionSaisieDynamique();
        }
    };
    TypeToucheDeValidation finale = tvAucune;
    QString texte = QStringLiteral("avant");
    Puis(panne);
    EXPECT_FALSE(SaisieTexte(&Fenetre, Cellule, 0, false, false, {}, true, finale, texte));
    EXPECT_EQ(texte, QStringLiteral("avant"));
    EXPECT_EQ(DrapeauxFinSaisie(), cErreurSaisie);

    int32_t minutes = 90;
    Puis(panne);
    EXPECT_FALSE(SaisieDuree(&Fenetre, Cellule, false, false, false, 0, 0, 600, minutes, false, true));
    EXPECT_EQ(minutes, 90);

    DrapeauxFinSaisie() = 0;
    SignalerExceptionSaisieDynamique();
    EXPECT_EQ(DrapeauxFinSaisie(), 0) << "no entry runs";
}

// An entry does not hold up the program's stop: the end of the program's loop, or its window
// hidden, drops it, and the loop it runs in goes on to its end.
TEST_F(Saisie, TheEndOfTheProgramsLoopOrItsWindowHiddenDropsAnEntry) {
    TypeToucheDeValidation finale = tvAucune;
    QString texte = QStringLiteral("49500");
    bool valide = true, finie = false;
    // Inside the program's loop, as a click runs it.
    QTimer::singleShot(0, [&] {
        Puis([](QWidget* c) {
            QTest::keyClicks(c, QStringLiteral("1"));
            QCoreApplication::exit(0);
        });
        valide = SaisieTexte(&Fenetre, Cellule, 0, false, false, {}, true, finale, texte);
        finie = true;
    });
    QCoreApplication::exec();
    EXPECT_TRUE(finie);
    EXPECT_FALSE(valide);
    EXPECT_EQ(texte, QStringLiteral("49500"));
    EXPECT_EQ(ControleDynamiqueCourant(), nullptr);

    Puis([this](QWidget* c) {
        QTest::keyClicks(c, QStringLiteral("1"));
        Fenetre.hide();
    });
    EXPECT_FALSE(SaisieTexte(&Fenetre, Cellule, 0, false, false, {}, true, finale, texte));
    EXPECT_EQ(texte, QStringLiteral("49500"));
    EXPECT_EQ(Fenetre.findChildren<QLineEdit*>().size(), 1) << "the field freed";
}

// The messages the entry shows, answered without a window.
std::vector<String> g_messages;
int32_t Noter(const String& AMessage, const String&, TypeGenreMessageSimple) {
    g_messages.push_back(AMessage);
    return 1;
}

TEST_F(Saisie, AnIntegerOutOfItsBoundsIsRefusedAndTheEntryGoesOnWithItsTextSelected) {
    ComPtr<IGestionMessageSimple> noteur(new TGestionMessageSimpleCallback(Noter, false, nullptr));
    ComPtr<TPileGestionMessageSimple> pile(new TPileGestionMessageSimple(noteur.get()));
    TSingletonDictionnaireExtensions::AjouterExtension(IPileGestionMessageSimple::IID, pile.get());
    g_messages.clear();
    TypeToucheDeValidation finale = tvAucune;
    int valeur = 3;
    bool selectionne = false;
    Puis([&](QWidget* c) {
        // (Emptied, the field would show its value again.)
        static_cast<QLineEdit*>(c)->selectAll();
        QTest::keyClicks(c, QStringLiteral("20"));
        QTest::keyClick(c, Qt::Key_Return);
        // The refusal came, the field still open with its text selected.
        QTimer::singleShot(0, [&, c] {
            selectionne = static_cast<QLineEdit*>(c)->selectedText() == QStringLiteral("20");
            QTest::keyClicks(c, QStringLiteral("7"));
            QTest::keyClick(c, Qt::Key_Return);
        });
    });
    EXPECT_TRUE(SaisieEntier(&Fenetre, Cellule, false, 1, 12, false, false, {}, finale, valeur, false, QString()));
    TSingletonDictionnaireExtensions::SupprimerExtension(IPileGestionMessageSimple::IID);
    EXPECT_EQ(valeur, 7);
    EXPECT_TRUE(selectionne);
    ASSERT_EQ(g_messages.size(), 1u);
    EXPECT_EQ(g_messages[0], u"Le nombre saisi doit être compris entre 1 et 12.");

    // The marker validated as it is cancels.
    Puis([](QWidget* c) { QTest::keyClick(c, Qt::Key_Return); });
    EXPECT_FALSE(SaisieEntier(&Fenetre, Cellule, false, 1, 12, false, false, {}, finale, valeur, true, QString()));
    EXPECT_EQ(valeur, 7);
}

} // namespace

// The limit of a field (the password cell of the users' list): what would pass it is refused
// whole, a key as a paste, and told in a balloon under the field.
TEST(LongueurSaisie, AKeyOrAPastePastTheLimitIsRefusedWholeAndToldUnderTheField) {
    QWidget fenetre;
    auto* champ = new QLineEdit(&fenetre);
    champ->setEchoMode(QLineEdit::Password);
    int refus = 0;
    LimiterLongueurSaisie(champ, 4, [&] {
        ++refus;
        AvisSousChamp(champ, TexteLimiteLongueurSaisie(4));
    });
    fenetre.show();
    champ->setFocus();
    QTest::keyClicks(champ, QStringLiteral("abcde"));
    EXPECT_EQ(champ->text(), QStringLiteral("abcd"));
    EXPECT_EQ(refus, 1);
    EXPECT_EQ(QToolTip::text(), QStringLiteral("4 caractères au plus : la saisie qui dépasse est refusée."));
    champ->clear();
    QApplication::clipboard()->setText(QStringLiteral("abcdef"));
    QTest::keyClick(champ, Qt::Key_V, Qt::ControlModifier);
    EXPECT_TRUE(champ->text().isEmpty()) << "not cut to four";
    EXPECT_EQ(refus, 2);
    QApplication::clipboard()->clear();
}
