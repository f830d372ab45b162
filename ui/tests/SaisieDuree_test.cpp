// The fixed-point edit and the duration entry: keystroke sequences give texts and values, the
// separator never breaks, the sign only where the bounds allow it, tens of minutes stop at 5,
// and the in-place entry's validated, cancelled, out-of-range and interrupted endings.

#include "ui/controls/SaisieDuree.h"

#include "foundation/rtl/Exceptions.h"

#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Keys: characters typed, "<" Backspace, ">" Delete, "*" select all.
void Taper(QLineEdit& AChamp, const QString& ATouches) {
    for (QChar c : ATouches) {
        if (c == u'<')
            QTest::keyClick(&AChamp, Qt::Key_Backspace);
        else if (c == u'>')
            QTest::keyClick(&AChamp, Qt::Key_Delete);
        else if (c == u'*')
            AChamp.selectAll();
        else
            QTest::keyClicks(&AChamp, QString(c));
    }
}

} // namespace

TEST(SaisieVirguleFixe, KeystrokesGiveTextAndValue) {
    struct Cas {
        const char* depart;
        int caret;
        const char* touches;
        const char* texte;
        int caretFin;
    };
    for (const Cas& k : {
             Cas{"12,34", 0, "5", "52,34", 1},    // the integer part overwritten at the caret
             Cas{"12,34", 2, "5", "125,34", 3},   // just before the separator: shifted in
             Cas{"12,34", 4, "<", "12,40", 3},    // a decimal deleted, a zero in at the end
             Cas{"12,34", 1, ",", "12,34", 3},    // the separator key only moves the caret
             Cas{"0,00", 0, "7", "7,00", 1},      // the leading zero replaced
             Cas{"12,34", 2, ">", "12,34", 3},    // the separator is jumped over, never deleted
             Cas{"12,34", 3, "<", "12,34", 2},
             Cas{"5,00", 1, "<", "0,00", 0},      // the only integer digit becomes 0
             Cas{"12,34", 5, "9", "12,34", 5},    // the decimals are full
             Cas{"12,34", 0, "*3", "3,00", 1},    // a selection deleted by the rule, then typed over
             Cas{"12,34", 0, "a-", "12,34", 0},   // other characters dropped
             Cas{"12,34", 3, "99", "12,99", 5},
         }) {
        TTlxEdit e;
        e.setText(QString::fromUtf8(k.depart));
        e.setCursorPosition(k.caret);
        Taper(e, QString::fromUtf8(k.touches));
        EXPECT_EQ(e.text(), QString::fromUtf8(k.texte)) << k.depart << " " << k.touches;
        EXPECT_EQ(e.cursorPosition(), k.caretFin) << k.depart << " " << k.touches;
    }
    TTlxEdit e;
    e.SetValue(3.14159);
    EXPECT_EQ(e.text(), QStringLiteral("3,14"));
    EXPECT_DOUBLE_EQ(e.Value(), 3.14);
    e.SetDecimals(0);
    EXPECT_EQ(e.text(), QStringLiteral("3"));
    e.SetDecimals(12);
    EXPECT_EQ(e.Decimals(), 9);
}

// A text that is no number is an error to the reader of the value, not a silent 0; changing
// the decimals and leaving the field still read such a text as 0.
TEST(SaisieVirguleFixe, AValueThatIsNoNumberRaises) {
    QWidget fenetre;
    auto* e = new TTlxEdit(&fenetre);
    auto* autre = new QLineEdit(&fenetre);
    autre->move(0, 40);
    for (const char* texte : {"", "abc", "1,2,3"}) {
        e->setText(QString::fromUtf8(texte));
        EXPECT_THROW(e->Value(), EConvertError) << texte;
    }
    e->setText(QStringLiteral(" 7,5 "));
    EXPECT_DOUBLE_EQ(e->Value(), 7.5) << "blanks around";
    int signales = 0;
    e->OnInvalidEntry = [&](TTlxEdit*) { ++signales; };
    e->SetMinValue(1);
    e->SetMaxValue(5);
    fenetre.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenetre));
    e->setFocus();
    e->clear();
    autre->setFocus();
    EXPECT_EQ(signales, 1) << "an emptied field is below its bounds";
    e->SetDecimals(1);
    EXPECT_EQ(e->text(), QStringLiteral("0,0"));
}

TEST(SaisieVirguleFixe, LeavingOutOfTheBoundsReports) {
    QWidget fenetre;
    auto* e = new TTlxEdit(&fenetre);
    auto* autre = new QLineEdit(&fenetre);
    autre->move(0, 40);
    int signales = 0;
    e->OnInvalidEntry = [&](TTlxEdit*) { ++signales; };
    e->SetMaxValue(10);
    e->SetValue(12);
    fenetre.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenetre));
    e->setFocus();
    autre->setFocus();
    EXPECT_EQ(signales, 1);
    e->SetValue(5);
    e->setFocus();
    autre->setFocus();
    EXPECT_EQ(signales, 1);
}

TEST(SaisieDuree, KeystrokesInHoursAndMinutesAndInHundredths) {
    struct Cas {
        bool enHeures; // text in hours and hundredths
        int32_t min, max;
        const char* touches;
        const char* texte;
        int32_t valeur; // in minutes
    };
    for (const Cas& k : {
             Cas{false, 0, 1439, "7345", "73h45", 73 * 60 + 45}, // calculator: the caret jumps the separator
             Cas{false, 0, 1439, "73456", "73h45", 73 * 60 + 45}, // full
             Cas{false, 0, 1439, "h7", "0h00", 0},               // 7 tens of minutes refused
             Cas{false, 0, 1439, "h5", "0h50", 50},
             Cas{false, 0, 1439, "2:3", "2h30", 150},            // ":" as separator
             Cas{false, 0, 1439, "-", "0h00", 0},                // no sign with a bound of 0
             Cas{false, -600, 600, "3-", "-3h00", -180},         // the sign toggles
             Cas{false, -600, 600, "3--", "3h00", 180},
             Cas{false, -600, 600, "3-+", "3h00", 180},
             Cas{true, 0, 1439, "12,5", "12,50", 750},           // hundredths: 12.5 hours
             Cas{true, 0, 1439, "1<", "0,00", 0},
         }) {
        TChampsSaisieDuree c(nullptr, false, k.enHeures, k.min, k.max);
        c.setCursorPosition(0);
        Taper(c, QString::fromUtf8(k.touches));
        EXPECT_EQ(c.text(), QString::fromUtf8(k.texte)) << k.touches;
        EXPECT_EQ(c.ValeurSaisie(), k.valeur) << k.touches;
    }
    TChampsSaisieDuree centiemes(nullptr, true, false, 0, 2400);
    centiemes.SetValeurSaisie(750);
    EXPECT_EQ(centiemes.text(), QStringLiteral("7h30")) << "hundredths shown in minutes";
    EXPECT_EQ(centiemes.ValeurSaisie(), 750);
    centiemes.MessageHeure = true;
    EXPECT_EQ(centiemes.MessageHorsBornes(), QStringLiteral("L'heure doit être comprise entre  0h00 et 24h00."));
}

namespace {

struct SaisieDureeEnPlace : testing::Test {
    SaisieDureeEnPlace() {
        Fenetre.resize(200, 100);
        Fenetre.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&Fenetre));
    }
    // Types into the running field once the loop runs.
    static void Plus_tard(std::function<void()> AFaire) { QTimer::singleShot(0, std::move(AFaire)); }
    static QLineEdit* Champ() { return qobject_cast<QLineEdit*>(QApplication::focusWidget()); }
    QWidget Fenetre;
};

} // namespace

TEST_F(SaisieDureeEnPlace, TheInPlaceEntryEndings) {
    int32_t valeur = 90; // minutes
    Plus_tard([] { Taper(*Champ(), QStringLiteral("2h45")); QTest::keyClick(Champ(), Qt::Key_Return); });
    EXPECT_TRUE(SaisieDuree(&Fenetre, QRect(10, 10, 80, 22), true, false, false, 1, 0, 1439, valeur, false, true));
    EXPECT_EQ(valeur, 2 * 60 + 45) << "the selection typed over";

    Plus_tard([] { Taper(*Champ(), QStringLiteral("3")); QTest::keyClick(Champ(), Qt::Key_Escape); });
    EXPECT_FALSE(SaisieDuree(&Fenetre, QRect(10, 10, 80, 22), true, false, false, 1, 0, 1439, valeur, false, true));
    EXPECT_EQ(valeur, 165) << "cancelled: unchanged";

    // Above the maximum: the range message, and not validated.
    Plus_tard([] { Taper(*Champ(), QStringLiteral("30")); QTest::keyClick(Champ(), Qt::Key_Return); });
    EXPECT_FALSE(SaisieDuree(&Fenetre, QRect(10, 10, 80, 22), true, false, false, 1, 0, 600, valeur, false, true));
    EXPECT_EQ(valeur, 165);
    EXPECT_TRUE(DrapeauxFinSaisie() & 4);

    // A second entry while one runs ends the first, validated from outside, and fails.
    bool second = true;
    Plus_tard([&] {
        int32_t autre = 0;
        Taper(*Champ(), QStringLiteral("1"));
        second = SaisieDuree(&Fenetre, QRect(10, 40, 80, 22), true, false, false, 1, 0, 1439, autre, false, true);
    });
    EXPECT_TRUE(SaisieDuree(&Fenetre, QRect(10, 10, 80, 22), true, false, false, 1, 0, 1439, valeur, false, true));
    EXPECT_FALSE(second);
    EXPECT_EQ(valeur, 60);
    EXPECT_EQ(ControleDynamiqueCourant(), nullptr) << "unregistered";
}
