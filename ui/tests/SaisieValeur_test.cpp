// The fields that take only a value of their kind, as a person types or pastes into them: what
// would make their text anything else is refused whole, and told each time.

#include "ui/controls/SaisieValeur.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A field of a kind, shown and focused, that counts its refusals.
struct TChampEssai {
    QLineEdit Champ;
    int Refus = 0;
    TChampEssai() {
        Champ.resize(140, 22);
        Champ.show();
        Champ.setFocus();
    }
    void Coller(const QString& ATexte) {
        QApplication::clipboard()->setText(ATexte);
        QTest::keyClick(&Champ, Qt::Key_V, Qt::ControlModifier);
        QApplication::clipboard()->clear();
    }
};

TEST(SaisieValeur, APortTakesOnlyAWholeNumberFromOneTo65535) {
    const struct {
        const char* Touches;
        const char* Texte;
        int Refus;
        bool Valeur;
    } cas[] = {
        {"49500", "49500", 0, true},
        {"abc", "", 3, false},          // letters, each refused
        {"4a9", "49", 1, true},
        {"70000", "7000", 1, true},     // the last zero would pass 65535
        {"65536", "6553", 1, true},
        {"0", "0", 0, false},           // on its way to a port (0 is none)
        {"-1", "1", 1, true},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Touches);
        TChampEssai f;
        LimiterSaisieEntier(&f.Champ, 1, 65535, [&] { ++f.Refus; });
        QTest::keyClicks(&f.Champ, QString::fromLatin1(c.Touches));
        EXPECT_EQ(f.Champ.text(), QString::fromLatin1(c.Texte));
        EXPECT_EQ(f.Refus, c.Refus);
        EXPECT_EQ(f.Champ.hasAcceptableInput(), c.Valeur);
    }
    // A paste that is no port is refused whole, not cut to what fits.
    TChampEssai f;
    LimiterSaisieEntier(&f.Champ, 1, 65535, [&] { ++f.Refus; });
    f.Coller(QString(32, u'7'));
    f.Coller(QStringLiteral("25a"));
    EXPECT_TRUE(f.Champ.text().isEmpty());
    EXPECT_EQ(f.Refus, 2);
    f.Coller(QStringLiteral("587"));
    EXPECT_EQ(f.Champ.text(), QStringLiteral("587"));
}

TEST(SaisieValeur, AnHourTakesOnlyATimeOfDay) {
    const struct {
        const char* Touches;
        const char* Texte;
        int Refus;
        int Minutes; // -1: no time
    } cas[] = {
        {"13h00", "13h00", 0, 780}, {"8", "8", 0, 480},       {"8h5", "8h5", 0, 485},
        {"08:30", "08:30", 0, 510}, {"zz", "", 2, -1},         {"25", "2", 1, 120},
        {"23h60", "23h6", 1, 1386}, {"h5", "5", 1, 300},        {"12hh", "12h", 1, 720},
        {"9h300", "9h30", 1, 570},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Touches);
        TChampEssai f;
        LimiterSaisieHeure(&f.Champ, [&] { ++f.Refus; });
        QTest::keyClicks(&f.Champ, QString::fromLatin1(c.Touches));
        EXPECT_EQ(f.Champ.text(), QString::fromLatin1(c.Texte));
        EXPECT_EQ(f.Refus, c.Refus);
        int minutes = -1;
        EXPECT_EQ(LireHeureSaisie(f.Champ.text(), minutes), c.Minutes >= 0);
        if (c.Minutes >= 0) {
            EXPECT_EQ(minutes, c.Minutes);
        }
    }
    TChampEssai f;
    LimiterSaisieHeure(&f.Champ, [&] { ++f.Refus; });
    f.Champ.setText(QStringLiteral("13h00"));
    f.Champ.selectAll();
    f.Coller(QString(10000, u'1'));
    EXPECT_EQ(f.Champ.text(), QStringLiteral("13h00")) << "a long paste refused whole";
    EXPECT_EQ(f.Refus, 1);
    int minutes = 0;
    EXPECT_FALSE(LireHeureSaisie(QStringLiteral("١٢h00"), minutes)) << "only ASCII digits";
}

// Digits typed after a click in the middle of the empty phone field, or on its blanks after a
// half-typed number, go on where the number stops: none is refused past the mask's end.
TEST(SaisieValeur, AMaskedFieldTypesWhereTheNumberGoesOnWhereverItIsClicked) {
    for (const char* avant : {"", "0123"}) {
        SCOPED_TRACE(avant);
        TChampEssai f;
        f.Champ.setInputMask(QStringLiteral("99 99 99 99 99 99;-"));
        CurseurAuPremierVide(&f.Champ);
        QTest::keyClicks(&f.Champ, QString::fromLatin1(avant));
        QTest::mouseClick(&f.Champ, Qt::LeftButton, {}, QPoint(f.Champ.width() * 3 / 4, f.Champ.height() / 2));
        QTest::keyClicks(&f.Champ, QStringLiteral("0123456789").mid(qsizetype(std::strlen(avant))));
        EXPECT_EQ(f.Champ.text(), QStringLiteral("01 23 45 67 89 "));
    }
    // Inside a typed number, a click puts the cursor where it lands: a digit is corrected there.
    TChampEssai f;
    f.Champ.setInputMask(QStringLiteral("99 99 99 99 99 99;-"));
    CurseurAuPremierVide(&f.Champ);
    QTest::keyClicks(&f.Champ, QStringLiteral("0123456789"));
    f.Champ.setCursorPosition(1);
    QTest::keyClick(&f.Champ, Qt::Key_Delete);
    QTest::keyClicks(&f.Champ, QStringLiteral("9"));
    EXPECT_EQ(f.Champ.text(), QStringLiteral("09 23 45 67 89 "));
}

} // namespace
