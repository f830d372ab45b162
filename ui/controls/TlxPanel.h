#pragma once
// Two plain controls that do not depend on the skin: a panel whose two bevels have light and
// shadow colours of their own, which fills itself with its disabled colour and hands its
// enabled state to its children when disabled, and a label with inner margins. And the
// emptying of a popup menu.

#include "foundation/text/TypesAffichage.h"

#include <QLabel>
#include <QWidget>

#include <functional>

class TVqPopupMenu;

enum TBevelCut : uint8_t { bvNone, bvLowered, bvRaised, bvSpace };

class TTlxCustomPanel : public QWidget {
public:
    explicit TTlxCustomPanel(QWidget* AParent = nullptr);

    // No colour: the disabled colour that keeps Color.
    static constexpr TColor clNone = 0x1FFFFFFF;
    TAlignment Alignment = taCenter;
    TBevelCut BevelOuter() const { return FBevelOuter; }
    void SetBevelOuter(TBevelCut AValue);
    TBevelCut BevelInner() const { return FBevelInner; }
    void SetBevelInner(TBevelCut AValue);
    int BevelWidth() const { return FBevelWidth; }
    void SetBevelWidth(int AValue);
    int BorderWidth() const { return FBorderWidth; }
    void SetBorderWidth(int AValue);
    // The system's button highlight and shadow by default.
    TColor BevelOuterLightColor, BevelOuterShadowColor, BevelInnerLightColor, BevelInnerShadowColor;
    // The system's button face by default, as the disabled colour.
    TColor Color;
    // clNone keeps Color while disabled.
    TColor DisabledColor;
    // Each "&" of the caption drawn as such.
    bool AfficherEtCommercial = false;
    const QString& Caption() const { return FCaption; }
    void SetCaption(const QString& ACaption);
    std::function<void(TTlxCustomPanel*)> OnPreResize, OnPostResize;
    // The width the frame takes on each side: the border, each bevel present.
    int LargeurCadre() const;

protected:
    void paintEvent(QPaintEvent* AEvent) override;
    void resizeEvent(QResizeEvent* AEvent) override;
    void changeEvent(QEvent* AEvent) override;

private:
    void Recadrer();
    TBevelCut FBevelOuter = bvRaised;
    TBevelCut FBevelInner = bvNone;
    int FBevelWidth = 1;
    int FBorderWidth = 0;
    QString FCaption;
};

class TTlxPanel : public TTlxCustomPanel {
public:
    using TTlxCustomPanel::TTlxCustomPanel;
};

// The margins of a label, in pixels; setting one repaints the owner.
class TVqMarges {
public:
    explicit TVqMarges(QWidget* AOwner) : FOwner(AOwner) {}
    int Top() const { return FTop; }
    int Left() const { return FLeft; }
    int Bottom() const { return FBottom; }
    int Right() const { return FRight; }
    void SetTop(int AValue) { Mettre(FTop, AValue); }
    void SetLeft(int AValue) { Mettre(FLeft, AValue); }
    void SetBottom(int AValue) { Mettre(FBottom, AValue); }
    void SetRight(int AValue) { Mettre(FRight, AValue); }

private:
    void Mettre(int& AChamp, int AValue);
    QWidget* FOwner;
    int FTop = 0, FLeft = 0, FBottom = 0, FRight = 0;
};

// The text drawn inside its margins; its measured size does not change with them.
class TVqCustomLabel : public QLabel {
public:
    explicit TVqCustomLabel(QWidget* AParent = nullptr);
    TVqMarges& Marges() { return FMarges; }

protected:
    void paintEvent(QPaintEvent* AEvent) override;

private:
    TVqMarges FMarges{this};
};

class TVqLabel : public TVqCustomLabel {
public:
    using TVqCustomLabel::TVqCustomLabel;
};

// Removes and frees every item of the menu.
void ViderMenuPopup(TVqPopupMenu* AMenu);
