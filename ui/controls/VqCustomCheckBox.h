#pragma once
// The library's own check box: a small square box with a filled square mark (hatched for the
// grayed state), colours from the library's colour sets, sized to its caption, with word wrap,
// transparency over the parent, and the keyboard and accelerator of a check box.
// TVqCustomCBRB is the base the check box shares with the library's radio button.

#include "foundation/text/TypesAffichage.h"
#include "ui/controls/Skinnable.h"

#include <QWidget>

#include <functional>

enum TCheckBoxState : uint8_t { cbUnchecked, cbChecked, cbGrayed };

class TVqCustomCBRB : public QWidget {
public:
    explicit TVqCustomCBRB(QWidget* AParent = nullptr);
    ~TVqCustomCBRB() override;

    bool Checked() const { return FChecked; }
    void SetChecked(bool AValue);
    // As SetChecked, without OnClick.
    void SetCheckedSansClic(bool AValue);
    TCheckBoxState State() const { return FState; }
    void SetState(TCheckBoxState AValue);
    bool AllowGrayed() const { return FAllowGrayed; }
    void SetAllowGrayed(bool AValue) { FAllowGrayed = AValue; }
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool AValue);
    bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool AValue);
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool AValue);
    const QString& Caption() const { return FCaption; }
    // "&" marks the accelerator.
    void SetCaption(const QString& ACaption);

    void SetCouleurCoche(TColor AColor);
    void SetCouleurEnfoncement(TColor AColor);
    TColor CouleurCoche() const { return FCouleurCoche; }
    TColor CouleurCadre() const { return FCouleurCadre; }
    TColor CouleurBoite() const { return FCouleurBoite; }
    TColor CouleurInactive() const { return FCouleurInactive; }
    TColor CouleurEnfoncement() const { return FCouleurEnfoncement; }
    // The background (Color); ParentColor: the parent's.
    TColor Color() const { return FColor; }
    void SetColor(TColor AColor);
    bool ParentColor() const { return FParentColor; }
    void SetParentColor(bool AValue);

    // Fired on every change of state (not by SetCheckedSansClic).
    std::function<void()> OnClick;

    // The control's click (mouse or accelerator): Toggle, then the click.
    void Click();
    // The caption does not fit the room it is drawn in beside the box: cut at its end on one
    // line, or under its last line when it wraps.
    virtual bool CaptionCoupee() const = 0;
    // Where the caption starts from the control's left, beside the box (left to right).
    virtual int GaucheCaption() const = 0;

protected:
    virtual bool EstFocusVisible() const;
    virtual void Changed() = 0;
    virtual void Toggle() = 0;
    virtual bool AccepteClavier() const = 0;
    virtual void Retailler() {}

    void mousePressEvent(QMouseEvent* AEvent) override;
    void mouseDoubleClickEvent(QMouseEvent* AEvent) override;
    void mouseReleaseEvent(QMouseEvent* AEvent) override;
    void keyReleaseEvent(QKeyEvent* AEvent) override;
    void focusInEvent(QFocusEvent* AEvent) override;
    void focusOutEvent(QFocusEvent* AEvent) override;
    void changeEvent(QEvent* AEvent) override;
    bool event(QEvent* AEvent) override;

    bool FConstruction = true;
    bool FEnfonce = false;
    TColor FCouleurCoche;
    TColor FCouleurCadre;
    TColor FCouleurBoite;
    TColor FCouleurInactive;
    TColor FCouleurEnfoncement;
    TColor FColor;
    bool FParentColor = true;

private:
    bool FAutoSize = true;
    bool FWordWrap = false;
    bool FChecked = false;
    bool FAllowGrayed = false;
    TCheckBoxState FState = cbUnchecked;
    bool FTransparent = false;
    bool FDestruction = false;
    QString FCaption;
    int FRaccourci = 0;
};

class TVqCustomCheckBox : public TVqCustomCBRB {
public:
    explicit TVqCustomCheckBox(QWidget* AParent = nullptr);
    bool CaptionCoupee() const override;
    int GaucheCaption() const override { return FLargeurBoite + 6; }

protected:
    void Changed() override;
    void Toggle() override;
    bool AccepteClavier() const override { return true; }
    void Retailler() override;
    void paintEvent(QPaintEvent* AEvent) override;

    int FHauteurBoite;
    int FLargeurBoite;
    int FHauteurCoche;
    int FLargeurCoche;

private:
    // The caption's text height and width, within AAvailable with word wrap.
    QSize MesurerTexte(int ADisponible) const;
    bool FDessinEnCours = false;
};

// The check box with a skin holder: skin data gives it the colours of the skin's set and font 1.
class TVqSkinCheckBox : public TVqCustomCheckBox, public TAvecSkinnable<TVqCustomSkinnable> {
public:
    explicit TVqSkinCheckBox(QWidget* AParent = nullptr);

protected:
    void paintEvent(QPaintEvent* AEvent) override;
    void showEvent(QShowEvent* AEvent) override;

private:
    void AppliquerSkin(TVqbsSkinData* ASkin);
};
