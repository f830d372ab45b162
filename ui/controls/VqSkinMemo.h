#pragma once
// The multi-line text box of the skinned windows: a plain text edit without frame and without
// scroll bars of its own, inside a rounded outline, with an optional skinned vertical scroll bar
// placed beside it on its form that it keeps in step with its text (range the line count, page
// the visible lines + 1, position the first visible line), one line per wheel step, and its own
// menu of edit commands (undo, cut, copy, paste, delete, select all) unless the owner gives one.

#include "ui/controls/Skinnable.h"
#include "ui/controls/VqCustomArrondi.h"

#include <QPlainTextEdit>
#include <QPointer>

#include <functional>

class QMenu;
class TVqbsSkinScrollBar;

class TVqSkinPopupMenu;

class TVqSkinMemo : public QPlainTextEdit, public TAvecSkinnable<TVqCustomSkinnable>, public TAvecArrondi {
public:
    // Radius 2, every corner rounded, border of 1 in CouleurMoyen1 of the default colour set.
    explicit TVqSkinMemo(QWidget* AParent = nullptr);
    ~TVqSkinMemo() override;

    TVqbsSkinScrollBar* VScrollBar() const;
    // Not owned; emptied, routed to the memo and brought in step at once.
    void SetVScrollBar(TVqbsSkinScrollBar* AScrollBar);
    // The menu the owner gives instead of the edit commands' one (not owned).
    QMenu* PopupMenu() const;
    void SetPopupMenu(QMenu* AMenu);
    // The edit commands' menu of the last right click (null before), rebuilt at each one.
    TVqSkinPopupMenu* MenuContextuel() const { return FMenu; }
    // Called with the freshly built edit menu, so that the owner can add items.
    std::function<void(TVqSkinPopupMenu*)> OnPopup;

    // The visible lines (client height over the height of "Wq" in the memo's font, at least 1),
    // the line count and the first visible line.
    int LignesVisibles() const;
    int NombreLignes() const;
    int PremiereLigneVisible() const;
    // Brings the outer scroll bar in step with the text (hidden while the memo is).
    void MettreAJourScrollBar();

protected:
    bool event(QEvent* AEvent) override;
    void resizeEvent(QResizeEvent* AEvent) override;
    void wheelEvent(QWheelEvent* AEvent) override;
    void contextMenuEvent(QContextMenuEvent* AEvent) override;

private:
    QPointer<TVqbsSkinScrollBar> FVScrollBar;
    QPointer<QMenu> FPopupMenu;
    TVqSkinPopupMenu* FMenu = nullptr;
    QRegion FRegion;
};
