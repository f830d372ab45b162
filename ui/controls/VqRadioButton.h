#pragma once
// The library's own radio button: a circle, a dot and a caption that can wrap, drawn in the
// library's colours on the check box's base. Radio buttons of one parent with the same group
// number exclude each other; Space and Enter do not change them, a click checks one.

#include "ui/controls/VqCustomCheckBox.h"

class TVqCustomRadioButton : public TVqCustomCBRB {
public:
    explicit TVqCustomRadioButton(QWidget* AParent = nullptr);
    ~TVqCustomRadioButton() override;

    int GroupeIndex() const { return FGroupeIndex; }
    void SetGroupeIndex(int AValue) { FGroupeIndex = AValue; }
    int DiametreCercle() const { return FDiametreCercle; }
    int DiametrePoint() const { return FDiametrePoint; }

    // The caption's measures in the control's font: its width T and height H (with word
    // wrap, T is the room left beside the circle and H the wrapped height, at least one line).
    QSize MesuresTexte() const;
    bool CaptionCoupee() const override;
    int GaucheCaption() const override { return FDiametreCercle + 6; }

protected:
    // Checked: takes the tab stop, unchecks the others of its group, then OnClick.
    void Changed() override;
    // A click checks the button; it never unchecks it.
    void Toggle() override;
    bool AccepteClavier() const override { return false; }
    void Retailler() override;
    void paintEvent(QPaintEvent* AEvent) override;

private:
    QMetaObject::Connection FSuiviFocus;
    int FGroupeIndex = 0;
    int FDiametreCercle;
    int FDiametrePoint;
    bool FDessinEnCours = false;
};

// The radio button with a skin holder: the skin's set gives its background and its dot, font 0
// its font.
class TVqSkinRadioButton : public TVqCustomRadioButton, public TAvecSkinnable<TVqCustomSkinnable> {
public:
    explicit TVqSkinRadioButton(QWidget* AParent = nullptr);

protected:
    void paintEvent(QPaintEvent* AEvent) override;
    void showEvent(QShowEvent* AEvent) override;

private:
    void AppliquerSkin(TVqbsSkinData* ASkin);
};
