// The skinned edit fields and combo box.

#include "ui/controls/VqPopupMenu.h"
#include "ui/controls/VqbsSkinEdits.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QLocale>
#include <QTest>

#include <gtest/gtest.h>

namespace {

struct Champs : testing::Test {
    Champs() {
        Fenetre.resize(300, 100);
        Autre = new QLineEdit(&Fenetre);
        Autre->move(0, 50);
        Fenetre.show();
        Fenetre.activateWindow();
        QApplication::setActiveWindow(&Fenetre);
    }
    ~Champs() override { QLocale::setDefault(QLocale::c()); }
    QWidget Fenetre;
    QLineEdit* Autre;
};

QAction* Element(QMenu* AMenu, const char* ATexte) {
    for (QAction* a : AMenu->actions())
        if (a->text() == QString::fromUtf8(ATexte)) return a;
    return nullptr;
}

} // namespace

TEST_F(Champs, NumericEditTakesADotAndReportsValuesOutOfRange) {
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    auto* n = new TVqbsSkinNumericEdit(&Fenetre);
    n->SetValueType(vtFloat);
    n->SetMinValue(1);
    n->SetMaxValue(10);
    n->SetValue(5);
    int rapports = 0;
    double vue = 0;
    n->OnAutoCorrectionMinMax = [&](TVqbsSkinNumericEdit* AEdit) {
        ++rapports;
        vue = AEdit->Value();
    };
    n->show();
    n->setFocus();
    n->clear();
    QTest::keyClicks(n, QStringLiteral("2.5"));
    EXPECT_EQ(n->text(), QStringLiteral("2,5")) << "the locale's separator";
    Autre->setFocus();
    EXPECT_EQ(rapports, 0);
    EXPECT_DOUBLE_EQ(n->Value(), 2.5);

    n->setFocus();
    n->setText(QStringLiteral("12"));
    Autre->setFocus();
    EXPECT_EQ(rapports, 1) << "once, before the value is corrected";
    EXPECT_DOUBLE_EQ(vue, 2.5);
    EXPECT_DOUBLE_EQ(n->Value(), 10);

    n->setFocus();
    n->setText(QStringLiteral("abc"));
    Autre->setFocus();
    EXPECT_EQ(rapports, 1) << "no number: the current value, in range";
    EXPECT_EQ(n->text(), QStringLiteral("10"));
}

TEST_F(Champs, TheCaretGoesBackToTheStartOnFocusLoss) {
    auto* e = new TVqbsSkinEdit(&Fenetre);
    e->setText(QStringLiteral("un texte assez long pour défiler"));
    e->show();
    e->setFocus();
    e->end(false);
    ASSERT_GT(e->cursorPosition(), 0);
    Autre->setFocus();
    EXPECT_EQ(e->cursorPosition(), 0);
}

TEST_F(Champs, ContextMenuItemsEnabledWhenTheyCanAct) {
    auto* e = new TVqbsSkinEdit(&Fenetre);
    e->setText(QStringLiteral("texte"));
    QApplication::clipboard()->setText(QStringLiteral("presse"));
    e->selectAll();
    QMenu* menu = e->CreerMenuContextuel();
    ASSERT_EQ(menu->actions().size(), 8);
    EXPECT_FALSE(Element(menu, "Sélectionner tout")->isEnabled()) << "already all selected";
    EXPECT_TRUE(Element(menu, "Couper")->isEnabled());
    EXPECT_TRUE(Element(menu, "Coller")->isEnabled());
    e->setSelection(1, 2);
    e->setReadOnly(true);
    menu = e->CreerMenuContextuel();
    for (const char* t : {"Couper", "Coller", "Supprimer"}) EXPECT_FALSE(Element(menu, t)->isEnabled()) << t;
    EXPECT_TRUE(Element(menu, "Copier")->isEnabled());
    EXPECT_TRUE(Element(menu, "Sélectionner tout")->isEnabled());
    e->setReadOnly(false);
    e->setSelection(0, 1);
    Element(e->CreerMenuContextuel(), "Supprimer")->trigger();
    EXPECT_EQ(e->text(), QStringLiteral("exte"));
}

TEST_F(Champs, TheComboListIsAsWideAsItsWidestItem) {
    TVqbsSkinComboBox combo(&Fenetre);
    combo.resize(100, 20);
    const QFontMetrics m(combo.view()->font());
    // An item whose text measures about 150 pixels.
    QString large;
    while (m.horizontalAdvance(large) < 150) large += u'm';
    const int w = m.horizontalAdvance(large);
    combo.addItem(QStringLiteral("a"));
    combo.addItem(large);
    EXPECT_EQ(combo.LargeurListe(), w + 20);
    combo.setMaxVisibleItems(1);
    EXPECT_EQ(combo.LargeurListe(),
              w + 20 + combo.view()->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, combo.view()))
        << "with the scroll bar";
    QString tresLarge = large + large + large;
    combo.addItem(tresLarge);
    EXPECT_EQ(combo.LargeurListe(), 300) << "at most 3 times the combo's width";
    combo.resize(w * 3 + 100, 20);
    EXPECT_EQ(combo.LargeurListe(), 0) << "wide enough: its own width";
    ViderComboBox(combo);
    EXPECT_EQ(combo.count(), 0);
    EXPECT_EQ(combo.currentIndex(), -1);
}
