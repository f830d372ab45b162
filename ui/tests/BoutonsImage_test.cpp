// The flat image button (its frame for each state, speed-button groups) and the caps-lock
// warning (shown exactly while the state read is on).

#include "ui/controls/EtatVerrMaj.h"
#include "ui/controls/VqFlatBoutonImage.h"
#include "ui/controls/VqLabelVerrMaj.h"

#include <QDir>
#include <QEnterEvent>
#include <QLineEdit>
#include <QWindow>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A strip of six frames of 20 x 20, frame n filled with grey level 10 * (n + 1).
QImage Bande() {
    QImage image(120, 20, QImage::Format_RGB32);
    for (int n = 0; n < 6; ++n)
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x) image.setPixel(n * 20 + x, y, qRgb(10 * (n + 1), 0, 0));
    return image;
}

int ImageMontree(TVqFlatBoutonImage& ABouton) { return qRed(ABouton.ImageAffichee().pixel(10, 10)) / 10 - 1; }

void Entrer(TVqFlatBoutonImage& ABouton) {
    QEnterEvent e(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(&ABouton, &e);
}
void Sortir(TVqFlatBoutonImage& ABouton) {
    QEvent e(QEvent::Leave);
    QApplication::sendEvent(&ABouton, &e);
}

} // namespace

TEST(BoutonImage, EachStateShowsItsFrameOfTheStrip) {
    QWidget parent;
    TVqFlatBoutonImage b(&parent);
    b.SetImage(Bande(), TClasseGraphique::Bitmap);
    EXPECT_EQ(b.size(), QSize(20, 20));
    EXPECT_EQ(ImageMontree(b), 0);
    Entrer(b);
    EXPECT_EQ(ImageMontree(b), 4) << "hot: x 80 to 99 of the strip";
    QTest::mousePress(&b, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(ImageMontree(b), 2) << "pressed";
    Sortir(b);
    EXPECT_EQ(ImageMontree(b), 2) << "leaving while pressed keeps the pressed frame";
    QTest::mouseRelease(&b, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(ImageMontree(b), 0);
    b.SetDown(true);
    EXPECT_FALSE(b.EstEnfonce()) << "not grouped: never down";
    b.SetGroupIndex(1);
    b.SetDown(true);
    EXPECT_EQ(ImageMontree(b), 3);
    Entrer(b);
    EXPECT_EQ(ImageMontree(b), 5);
    QTest::mousePress(&b, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(b.EstPresse()) << "a down button shows no pressed frame";
    QTest::mouseRelease(&b, Qt::LeftButton, {}, QPoint(5, 5));
    b.setEnabled(false);
    EXPECT_EQ(ImageMontree(b), 1);
    QTest::mousePress(&b, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(b.EstPresse());
}

TEST(BoutonImage, AGroupKeepsOneDownOrNoneWithAllowAllUp) {
    QWidget parent;
    TVqFlatBoutonImage a(&parent), b(&parent), autreGroupe(&parent);
    for (TVqFlatBoutonImage* x : {&a, &b}) {
        x->SetImage(Bande(), TClasseGraphique::Bitmap);
        x->SetGroupIndex(1);
    }
    autreGroupe.SetGroupIndex(2);
    autreGroupe.SetDown(true);
    int clics = 0;
    b.OnClick = [&] { ++clics; };
    QTest::mouseClick(&a, Qt::LeftButton);
    EXPECT_TRUE(a.EstEnfonce());
    QTest::mouseClick(&b, Qt::LeftButton);
    EXPECT_TRUE(b.EstEnfonce());
    EXPECT_FALSE(a.EstEnfonce()) << "the second releases the first";
    EXPECT_TRUE(autreGroupe.EstEnfonce()) << "another group is left alone";
    QTest::mouseClick(&b, Qt::LeftButton);
    EXPECT_TRUE(b.EstEnfonce()) << "without AllowAllUp the down button stays down";
    EXPECT_EQ(clics, 2);

    a.SetAllowAllUp(true);
    EXPECT_TRUE(b.AllowAllUp()) << "every member takes it";
    QTest::mouseClick(&b, Qt::LeftButton);
    EXPECT_FALSE(b.EstEnfonce());
    EXPECT_FALSE(a.EstEnfonce());
}

TEST(LabelVerrMaj, VisibleExactlyWhileTheStateIsOn) {
    bool etat = false;
    DefinirLecteurVerrMaj([&] { return etat; });
    QWidget parent;
    auto* label = new TVqLabelVerrMaj(&parent);
    parent.show();
    EXPECT_FALSE(label->isVisible());
    etat = true;
    label->MettreAJour();
    EXPECT_TRUE(label->isVisible());
    const QFontMetrics mesure(label->font());
    EXPECT_EQ(label->width(), 16 + mesure.horizontalAdvance(TVqLabelVerrMaj::Texte()) + 2);
    label->resize(label->width(), 40);
    label->MettreAJour();
    EXPECT_EQ(label->height(), 40) << "a taller height stays";
    etat = false;
    label->MettreAJour();
    EXPECT_FALSE(label->isVisible());
    DefinirLecteurVerrMaj({});
}

TEST(LabelVerrMaj, TheStateInferredFromTypedLetters) {
    const bool voyant = QDir(QStringLiteral("/sys/class/leds")).entryList({QStringLiteral("*::capslock")},
                                                                            QDir::Dirs | QDir::System).size() > 0;
    if (voyant) GTEST_SKIP() << "the keyboard's light tells the state here";
    QWidget fenetre;
    auto* champ = new QLineEdit(&fenetre);
    fenetre.show();
    champ->setFocus();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenetre));
    QWindow* w = fenetre.windowHandle();
    VerrMajActive(); // starts following the keys
    const auto touche = [&](QEvent::Type AType, Qt::Key AKey, const QString& ATexte, Qt::KeyboardModifiers AMod = {}) {
        QKeyEvent e(AType, AKey, AMod, ATexte);
        QApplication::sendEvent(w, &e);
    };
    touche(QEvent::KeyPress, Qt::Key_A, QStringLiteral("a"));
    EXPECT_FALSE(VerrMajActive());
    touche(QEvent::KeyPress, Qt::Key_A, QStringLiteral("A"));
    EXPECT_TRUE(VerrMajActive()) << "an upper-case letter without Shift";
    touche(QEvent::KeyPress, Qt::Key_A, QStringLiteral("a"), Qt::ShiftModifier);
    EXPECT_TRUE(VerrMajActive()) << "a lower-case letter with Shift";
    touche(QEvent::KeyPress, Qt::Key_CapsLock, {});
    EXPECT_FALSE(VerrMajActive()) << "toggled off";
    touche(QEvent::KeyRelease, Qt::Key_CapsLock, {});
    EXPECT_FALSE(VerrMajActive());
    touche(QEvent::KeyPress, Qt::Key_CapsLock, {});
    EXPECT_FALSE(VerrMajActive()) << "held down: off until released";
    touche(QEvent::KeyRelease, Qt::Key_CapsLock, {});
    EXPECT_TRUE(VerrMajActive()) << "released, toggled on";
    EXPECT_EQ(champ->text(), QStringLiteral("aAa")) << "the keys still reach the field";
}
