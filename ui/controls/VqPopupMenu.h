#pragma once
// The library's popup menu: every item measured and painted by the menu itself, with a
// coloured side bar, an optional horizontal gradient, title items (an item without an action
// and without a sub-menu, shown centred in the title font), an arrow at the right of an item that
// opens a sub-menu, colours and styles per item from
// the owner, a flat frameless window with a rounded outline (the top left corner square), and
// an optional placement that keeps it on the screen like a menu bar's drop-down.
// TVqSkinPopupMenu takes its colours from the skin data of the control it pops up for.

#include "foundation/text/TypesAffichage.h"

#include <QFont>
#include <QMenu>

#include <functional>

class TVqbsSkinData;

class TVqPopupMenu : public QMenu {
public:
    // The defaults come from the [menu] element of the standard skin.
    explicit TVqPopupMenu(QWidget* AParent = nullptr);

    // Always true; writing is ignored.
    bool OwnerDraw() const { return true; }
    void SetOwnerDraw(bool) {}

    int MenuItemHeight = 21;
    int SeparatorHeight = 21;
    int BarWidth = 20;
    TColor BarColor = 0;
    TColor Color = 0;
    TColor EndGradientColor = 0;
    TColor SeparatorColor = 0;
    TColor CheckedColor = 0;
    TColor SelectedBorderColor = 0;
    TColor SelectedColor = 0;
    TColor SelectedFontColor = 0;
    TColor FontColor = 0;
    TColor BorderColor = 0; // kept, not drawn
    TColor DisabledFontColor = 0;
    bool FlatMenu = true;
    bool UseSystemFont = true;
    int RayonCourbure = 8;
    bool Degrade = true;
    bool PositionnementLikeBarMenu = false;
    QFont Police;        // the items' font when UseSystemFont is false
    QFont FontMenuTitre; // title items

    std::function<void(TVqPopupMenu*)> OnPopupClosed;
    std::function<void(TVqPopupMenu*)> OnInitBeforePopup;
    std::function<QString(QAction*)> OnCustomText;
    std::function<TColor(QAction*)> OnCustomFontColorNonSelected;
    std::function<TFontStyles(QAction*)> OnCustomStyleColorNonSelected;

    // An item that runs AOnClick; without one it is a title. "-" adds a separator.
    QAction* AjouterElement(const QString& ACaption, std::function<void()> AOnClick = {});
    // An item that runs AOnClick, owned by AProprietaire, for the menus it is then added to
    // (one action several menus hold).
    static QAction* CreerElement(const QString& ACaption, std::function<void()> AOnClick, QObject* AProprietaire);
    static bool EstSeparateur(const QAction* AAction);
    static bool EstTitre(const QAction* AAction);
    // The measures, colours and fonts of another menu (a sub-menu takes its parent's).
    void CopierApparence(const TVqPopupMenu& ASource);

    // Opens the menu at (X, Y) and returns when it closes: OnInitBeforePopup, the placement,
    // then OnPopupClosed, also when the menu raised.
    virtual void Popup(int X, int Y);
    bool EnCours() const { return FEnCours; }
    // Where the menu opens for the point: with PositionnementLikeBarMenu, moved left so that it
    // ends at the screen's right edge when it would pass it.
    QPoint PositionPopup(const QPoint& APoint, const QRect& AEcran) const;

    // An item's size: the item height (4 more for the first), the text and shortcut widths plus
    // the bar and 20, and the sub-menu's arrow.
    QSize TailleElement(const QAction* AAction) const;
    // The action the menu is measuring (set while Qt asks the style for its size).
    const QAction* ActionMesuree() const { return FActionMesuree; }

protected:
    void initStyleOption(QStyleOptionMenuItem* AOption, const QAction* AAction) const override;
    void paintEvent(QPaintEvent* AEvent) override;
    void resizeEvent(QResizeEvent* AEvent) override;

private:
    void DessinerElement(QPainter& APainter, QAction* AAction, QRect ARect, bool ASelectionne, bool APremier);
    QFont PoliceElement(const QAction* AAction) const;

    bool FEnCours = false;
    bool FCochable = false;
    mutable const QAction* FActionMesuree = nullptr;
};

class TVqSkinPopupMenu : public TVqPopupMenu {
public:
    using TVqPopupMenu::TVqPopupMenu;
    // The colours of the skin data found from the control the menu pops up for (its parent),
    // then the popup.
    void Popup(int X, int Y) override;
    // Those colours alone: of the parent's skin data, else of the one given, else of the
    // built-in skin; its texts are the skin's for those backgrounds. False when the parent's
    // skin data was not found.
    bool PrendreCouleursSkin();
    // The skin data of a menu that pops up for no control (not owned).
    void SetSkinData(TVqbsSkinData* ASkin) { FSkin = ASkin; }

private:
    void PrendreCouleurs(const TVqbsSkinData& ASkin);
    TVqbsSkinData* FSkin = nullptr;
};

// Pieces shared with the library's main menu.
class TMenuUtilitaires {
public:
    TMenuUtilitaires() = delete;
    static void Menu_DrawBackGround(QPainter& ACanvas, const QRect& ARect, TColor AColor);
    static void Menu_DrawBorder(QPainter& ACanvas, const QRect& ARect, TColor AColor);
    // At y = (top + bottom) / 2; left to right from left + bar + 4 to right - 2.
    static void Menu_DrawLineItem(QPainter& ACanvas, const QRect& ARect, bool AGaucheADroite, int ALargeurBarre,
                                  TColor AColor);
    static QFont Menu_GetSystemFont();
    // Positions in the menu's list of actions; 0 when none.
    static int GetFirstVisibleMenuIndex(const QMenu* AMenu);
    static int GetLastVisibleMenuIndex(const QMenu* AMenu);
    // No visible item follows it in its menu.
    static bool IsLastMenuVisible(const QMenu* AMenu, const QAction* AAction);
};
