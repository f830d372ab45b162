#pragma once
// The menu bar of the administration window: the bar and its drop-down lists drawn by the menu
// itself (a coloured bar for pictures and marks, a gradient behind the lists, a framed
// selection, title items, shortcuts, flat lists with a rounded outline). The lists are the
// library's popup menus, given the bar's colours and measures.

#include "foundation/text/TypesAffichage.h"

#include <QMenuBar>

#include <functional>

class TVqPopupMenu;

class TVqMainMenu : public QMenuBar {
public:
    explicit TVqMainMenu(QWidget* AParent = nullptr);

    int MenuItemHeight = 21;
    int SeparatorHeight = 10;
    int BarWidth = 26;
    TColor BarColor;
    TColor Color;
    TColor EndGradientColor = 0;
    bool Degrade = true;
    TColor SeparatorColor;
    TColor SelectedBorderColor;
    TColor SelectedColor;
    TColor SelectedFontColor;
    TColor FontColor;
    TColor BorderColor = 0; // stored only
    TColor CheckedColor = 0;
    bool FlatMenu = false;
    int RayonCourbure = 8;
    bool UseSystemFont = true;
    QFont Police;        // the items' font when UseSystemFont is false
    QFont FontMenuTitre; // title items
    // Raised when a menu loop starts (True) and ends (False).
    std::function<void(bool AEnterLoop)> NotifyEnterLoop;

    // A drop-down list of the bar, drawn with the bar's colours and measures.
    TVqPopupMenu* AjouterMenu(const QString& ACaption, const QString& ANom);
    // A list made elsewhere (one another bar may also hold), given the bar's colours and measures.
    void AjouterMenu(TVqPopupMenu* AMenu);
    // The bar's colours and measures given again to every list (after a change of colours).
    void AppliquerApparence();
    // A menu loop starts or ends: NotifyEnterLoop is raised.
    void BoucleMenu(bool AEnter);
    bool EnBoucle() const { return FEnBoucle; }

protected:
    void paintEvent(QPaintEvent* AEvent) override;

private:
    void Configurer(TVqPopupMenu* AMenu) const;
    bool FEnBoucle = false;
    // The system's menu animation while no loop runs, switched off during one.
    bool FAnimationSauvee = false, FFonduSauve = false;
};
