#include "ui/controls/VqMainMenu.h"

#include "ui/controls/CouleursQt.h"
#include "ui/controls/VqPopupMenu.h"

#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QStyleOptionMenuItem>

namespace {

TColor GrisMenu(int AValeur) { return TColor(AValeur | (AValeur << 8) | (AValeur << 16)); }

} // namespace

TVqMainMenu::TVqMainMenu(QWidget* AParent)
    : QMenuBar(AParent), BarColor(GrisMenu(240)), Color(GrisMenu(255)), SeparatorColor(GrisMenu(128)),
      SelectedBorderColor(0xD77800), SelectedColor(0xD77800), SelectedFontColor(GrisMenu(255)), FontColor(GrisMenu(255)),
      Police(QStringLiteral("Arial"), 9), FontMenuTitre(QStringLiteral("Arial"), 8, QFont::Bold) {
    setNativeMenuBar(false);
    setAutoFillBackground(false);
}

void TVqMainMenu::Configurer(TVqPopupMenu* AMenu) const {
    AMenu->MenuItemHeight = MenuItemHeight;
    AMenu->SeparatorHeight = SeparatorHeight;
    AMenu->BarWidth = BarWidth;
    AMenu->BarColor = BarColor;
    AMenu->Color = Color;
    AMenu->EndGradientColor = Degrade ? EndGradientColor : Color;
    AMenu->Degrade = Degrade;
    AMenu->SeparatorColor = SeparatorColor;
    AMenu->SelectedBorderColor = SelectedBorderColor;
    AMenu->SelectedColor = SelectedColor;
    AMenu->SelectedFontColor = SelectedFontColor;
    AMenu->FontColor = FontColor;
    AMenu->CheckedColor = CheckedColor;
    AMenu->FlatMenu = FlatMenu;
    AMenu->RayonCourbure = RayonCourbure;
    AMenu->UseSystemFont = UseSystemFont;
    AMenu->Police = Police;
    AMenu->FontMenuTitre = FontMenuTitre;
    AMenu->PositionnementLikeBarMenu = true;
    for (QAction* action : AMenu->actions())
        if (auto* sous = dynamic_cast<TVqPopupMenu*>(action->menu())) Configurer(sous);
}

TVqPopupMenu* TVqMainMenu::AjouterMenu(const QString& ACaption, const QString& ANom) {
    auto* menu = new TVqPopupMenu(this);
    menu->setTitle(ACaption);
    menu->setObjectName(ANom);
    menu->menuAction()->setObjectName(ANom);
    AjouterMenu(menu);
    return menu;
}

void TVqMainMenu::AjouterMenu(TVqPopupMenu* AMenu) {
    Configurer(AMenu);
    // Menus of the bar open one after the other: the loop starts at the first and ends when the
    // last one closed without another opening. A list another bar holds too is this bar's only
    // while this bar shows.
    connect(AMenu, &QMenu::aboutToShow, this, [this] {
        if (!FEnBoucle && isVisible()) BoucleMenu(true);
    });
    connect(AMenu, &QMenu::aboutToHide, this, [this] {
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (FEnBoucle && !activeAction()) BoucleMenu(false);
            },
            Qt::QueuedConnection);
    });
    addMenu(AMenu);
}

void TVqMainMenu::AppliquerApparence() {
    // The bar measures its items in the font it draws them with.
    if (!UseSystemFont) setFont(Police);
    for (QAction* action : actions())
        if (auto* menu = dynamic_cast<TVqPopupMenu*>(action->menu())) Configurer(menu);
    update();
}

void TVqMainMenu::BoucleMenu(bool AEnter) {
    // The drawn lists open at once: no animation while a menu is open.
    if (AEnter && !FEnBoucle) {
        FAnimationSauvee = QApplication::isEffectEnabled(Qt::UI_AnimateMenu);
        FFonduSauve = QApplication::isEffectEnabled(Qt::UI_FadeMenu);
        QApplication::setEffectEnabled(Qt::UI_AnimateMenu, false);
        QApplication::setEffectEnabled(Qt::UI_FadeMenu, false);
    } else if (!AEnter && FEnBoucle) {
        QApplication::setEffectEnabled(Qt::UI_AnimateMenu, FAnimationSauvee);
        QApplication::setEffectEnabled(Qt::UI_FadeMenu, FFonduSauve);
    }
    FEnBoucle = AEnter;
    if (NotifyEnterLoop) NotifyEnterLoop(AEnter);
}

void TVqMainMenu::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), VersQColor(Color));
    const QFont police = UseSystemFont ? font() : Police;
    p.setFont(police);
    for (QAction* action : actions()) {
        if (!action->isVisible()) continue;
        const QRect r = actionGeometry(action);
        if (r.isEmpty()) continue;
        const bool selectionne = action == activeAction() && action->isEnabled();
        if (selectionne) {
            p.fillRect(r, VersQColor(SelectedColor));
            p.setPen(VersQColor(SelectedBorderColor));
            p.drawRect(r.adjusted(0, 0, -1, -1));
        }
        p.setPen(!action->isEnabled() ? QColor(Qt::gray) : VersQColor(selectionne ? SelectedFontColor : FontColor));
        p.drawText(r, Qt::AlignCenter | Qt::TextShowMnemonic | Qt::TextSingleLine, action->text());
    }
}
