// Pictures through the clipboard and the capture of a window at its size.

#include "ui/shell/PressePapier.h"

#include <QApplication>
#include <QClipboard>
#include <QScreen>
#include <QWidget>

#include <gtest/gtest.h>

namespace presse_papier_essai {

TEST(PressePapier, PicturesAndCaptures) {
    QApplication::clipboard()->setText(QStringLiteral("du texte"));
    EXPECT_TRUE(TVqClipboard::CreateGraphicFromClipboard().isNull());
    EXPECT_FALSE(TVqClipboard::CopyGraphicToClipboard(QImage()));

    QImage carre(12, 7, QImage::Format_RGB32);
    carre.fill(Qt::red);
    ASSERT_TRUE(TVqClipboard::CopyGraphicToClipboard(carre));
    const QImage lu = TVqClipboard::CreateGraphicFromClipboard();
    EXPECT_EQ(lu.size(), QSize(12, 7));
    EXPECT_EQ(lu.pixelColor(3, 3), QColor(Qt::red));

    QWidget fenetre;
    fenetre.resize(321, 123);
    auto* enfant = new QWidget(&fenetre);
    fenetre.show();
    EXPECT_FALSE(TVqClipboard::CaptureEcranForm(nullptr));
    ASSERT_TRUE(TVqClipboard::CaptureEcranForm(enfant));
    EXPECT_EQ(TVqClipboard::CreateGraphicFromClipboard().size(), QSize(321, 123));

    // An empty rectangle: every screen.
    ASSERT_TRUE(TVqClipboard::CaptureEcran(QRect()));
    QRect bureau;
    for (QScreen* e : QGuiApplication::screens()) bureau |= e->geometry();
    EXPECT_EQ(TVqClipboard::CreateGraphicFromClipboard().size(), bureau.size());
}

} // namespace presse_papier_essai
