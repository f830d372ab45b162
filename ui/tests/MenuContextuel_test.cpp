// The context menu rebuilt at each popup from actions of a main menu: order, separators,
// submenus, and the copies following their sources.

#include "ui/controls/MenuContextuel.h"
#include "ui/controls/VqMainMenu.h"
#include "ui/controls/VqPopupMenu.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// The menu as it shows: "-" for a separator, hidden items left out, "~" before a disabled one,
// a submenu's items in brackets.
QString Vu(QMenu* AMenu) {
    QStringList vus;
    for (QAction* a : AMenu->actions()) {
        if (a->isSeparator()) {
            vus << QStringLiteral("-");
            continue;
        }
        if (!a->isVisible()) continue;
        QString t = (a->isEnabled() ? QString() : QStringLiteral("~")) + a->text();
        if (a->menu()) t += QStringLiteral("[") + Vu(a->menu()) + QStringLiteral("]");
        vus << t;
    }
    return vus.join(u' ');
}

void Ouvrir(QMenu* AMenu) {
    AMenu->popup(QPoint(0, 0));
    AMenu->hide();
}

TEST(MenuContextuel, CopiesFollowTheirSourcesAtEachPopupInGroupsAndSubmenus) {
    QWidget fenetre;
    QMenu principal(&fenetre);
    QAction* ouvrir = principal.addAction(QStringLiteral("Ouvrir"));
    QAction* fermer = principal.addAction(QStringLiteral("fermer"));
    QAction* copier = principal.addAction(QStringLiteral("Copier"));
    QAction* csv = principal.addAction(QStringLiteral("CSV"));
    QAction* html = principal.addAction(QStringLiteral("HTML"));
    QAction* cache = principal.addAction(QStringLiteral("Caché"));
    cache->setVisible(false);
    QAction* propriete = principal.addAction(QStringLiteral("Propriétés"));
    int ouverts = 0;
    QObject::connect(ouvrir, &QAction::triggered, [&] { ++ouverts; });

    TListeMenuContextuelItem liste;
    // Same group and rank: by caption without case.
    liste.Ajouter(ouvrir, 0, 1);
    liste.Ajouter(fermer, 0, 1);
    liste.Ajouter(copier, 1, 0);
    TMenuContextuelItem* exporter = liste.AjouterDeployable(QStringLiteral("Exporter"), 1, 1);
    exporter->FListeSousMenusAssocies->Ajouter(html, 0, 1);
    exporter->FListeSousMenusAssocies->Ajouter(csv, 0, 0);
    liste.Ajouter(cache, 2, 0); // a group whose only item is hidden keeps its separator
    liste.Ajouter(propriete, 3, 0, QStringLiteral("Propriétés de la base"));
    liste.Ajouter(ouvrir, 4, 0); // a group the menu does not take

    TVqPopupMenu menu(&fenetre);
    TMenuContextuel contexte(&menu);
    contexte.AjouterItems({0, 1, 2, 3}, liste);
    int preparations = 0;
    contexte.SurPreparation = [&](TMenuContextuel*) { ++preparations; };
    Ouvrir(&menu);
    EXPECT_EQ(preparations, 1);
    EXPECT_EQ(Vu(&menu), QStringLiteral("fermer Ouvrir - Copier Exporter[CSV HTML] - - Propriétés de la base"));
    // The two separators around the hidden group are both drawn.
    menu.popup(QPoint(0, 0));
    int separateurs = 0;
    for (QAction* a : menu.actions())
        if (a->isSeparator() && !menu.actionGeometry(a).isEmpty()) ++separateurs;
    menu.hide();
    EXPECT_EQ(separateurs, 3);

    // The sources change: mirrored at the next popup.
    ouvrir->setText(QStringLiteral("Ouvrir une base"));
    fermer->setEnabled(false);
    copier->setVisible(false);
    csv->setVisible(false);
    html->setVisible(false);
    Ouvrir(&menu);
    EXPECT_EQ(Vu(&menu), QStringLiteral("~fermer Ouvrir une base - - - Propriétés de la base"))
        << "a submenu whose items are all hidden is hidden";
    EXPECT_EQ(preparations, 3) << "one build per popup";

    // A copy runs its source's handler.
    for (QAction* a : menu.actions())
        if (a->text() == u"Ouvrir une base") a->trigger();
    EXPECT_EQ(ouverts, 1);

    // A source under a disabled menu is not shown.
    QMenu* sous = principal.addMenu(QStringLiteral("Outils"));
    QAction* outil = sous->addAction(QStringLiteral("Réparer"));
    sous->menuAction()->setEnabled(false);
    EXPECT_FALSE(contexte.EstVisibleDansMenu(outil));
    sous->menuAction()->setEnabled(true);
    EXPECT_TRUE(contexte.EstVisibleDansMenu(outil));
}

TEST(MenuContextuel, ADisabledDeployableEntryShowsItsInactiveImage) {
    QWidget fenetre;
    QMenu principal(&fenetre);
    QAction* a = principal.addAction(QStringLiteral("A"));
    a->setEnabled(false);
    QPixmap actif(8, 8), inactif(8, 8);
    actif.fill(Qt::green);
    inactif.fill(Qt::gray);
    TListeMenuContextuelItem liste;
    TMenuContextuelItem* deploie = liste.AjouterDeployable(QStringLiteral("Plus"), 0, 0, QIcon(actif), QIcon(inactif));
    deploie->FListeSousMenusAssocies->Ajouter(a, 0, 0);
    TVqPopupMenu menu(&fenetre);
    TMenuContextuel contexte(&menu);
    contexte.AjouterItems({0}, liste);
    Ouvrir(&menu);
    ASSERT_EQ(menu.actions().size(), 1);
    const QImage vue = menu.actions()[0]->icon().pixmap(8, 8).toImage();
    EXPECT_EQ(QColor(vue.pixel(4, 4)), QColor(Qt::gray));
}

} // namespace

TEST(MenuPrincipal, NoMenuAnimationWhileALoopRunsThenTheSettingAsItWas) {
    const bool animation = QApplication::isEffectEnabled(Qt::UI_AnimateMenu);
    const bool fondu = QApplication::isEffectEnabled(Qt::UI_FadeMenu);
    const bool effets = QApplication::isEffectEnabled(Qt::UI_General);
    QApplication::setEffectEnabled(Qt::UI_General, true);
    for (const bool anime : {true, false}) {
        QApplication::setEffectEnabled(Qt::UI_AnimateMenu, anime);
        QApplication::setEffectEnabled(Qt::UI_FadeMenu, anime);
        TVqMainMenu menu;
        std::vector<bool> boucles;
        menu.NotifyEnterLoop = [&](bool AEntree) { boucles.push_back(AEntree); };
        menu.BoucleMenu(true);
        EXPECT_FALSE(QApplication::isEffectEnabled(Qt::UI_AnimateMenu));
        EXPECT_FALSE(QApplication::isEffectEnabled(Qt::UI_FadeMenu));
        menu.BoucleMenu(false);
        EXPECT_EQ(QApplication::isEffectEnabled(Qt::UI_AnimateMenu), anime);
        EXPECT_EQ(QApplication::isEffectEnabled(Qt::UI_FadeMenu), anime);
        EXPECT_EQ(boucles, (std::vector<bool>{true, false}));
    }
    QApplication::setEffectEnabled(Qt::UI_AnimateMenu, animation);
    QApplication::setEffectEnabled(Qt::UI_FadeMenu, fondu);
    QApplication::setEffectEnabled(Qt::UI_General, effets);
}
