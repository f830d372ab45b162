// The label that shortens its text with an ellipsis when narrower than it: a path in its
// middle, a caption at its end, the whole text as the hint; layouts may narrow it.

#include "ui/controls/VqLabelElide.h"

#include <QFontMetrics>
#include <QHBoxLayout>

#include <gtest/gtest.h>

TEST(VqLabelElide, ALongPathIsShortenedInItsMiddleWholeInTheHint) {
    QWidget fenetre;
    auto* disposition = new QHBoxLayout(&fenetre);
    auto* chemin = new TVqLabelElide(Qt::ElideMiddle, &fenetre);
    disposition->addWidget(chemin);
    const QString entier = QStringLiteral("/srv/tlx/etablissements/lycee-des-tilleuls/annee-2026-2027/LyceeDesTilleuls.tlx");
    chemin->SetTexteEntier(entier);
    EXPECT_EQ(chemin->text(), entier) << "hidden, it holds the whole text";
    EXPECT_LT(chemin->minimumSizeHint().width(), 40) << "a layout may narrow it";
    fenetre.resize(220, 40);
    fenetre.show();
    ASSERT_TRUE(chemin->Elide());
    EXPECT_TRUE(chemin->text().contains(u'…'));
    EXPECT_TRUE(chemin->text().startsWith(u"/srv"));
    EXPECT_TRUE(chemin->text().endsWith(u".tlx"));
    EXPECT_LE(chemin->fontMetrics().horizontalAdvance(chemin->text()), chemin->contentsRect().width());
    EXPECT_EQ(chemin->toolTip(), entier);
    fenetre.resize(chemin->sizeHint().width() + 40, 40);
    EXPECT_EQ(chemin->text(), entier);
    EXPECT_TRUE(chemin->toolTip().isEmpty());

    auto* titre = new TVqLabelElide(Qt::ElideRight, &fenetre);
    disposition->addWidget(titre);
    titre->SetTexteEntier(QStringLiteral("Serveur TLX - Base en service : Lycee_polyvalent_des_metiers_du_batiment.tlx"));
    titre->show();
    fenetre.resize(300, 40);
    EXPECT_TRUE(titre->text().startsWith(u"Serveur TLX - ")) << "a caption keeps its start";
    EXPECT_TRUE(titre->text().endsWith(u'…'));
}
