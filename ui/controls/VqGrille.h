#pragma once
// The grid as the windows use it: colours from the skin, an 8-point font, flat cells (no 3-D
// shadow, no frame bevel), skinned scroll bars, and scrolling by whole cells only.

#include "ui/controls/Skinnable.h"
#include "ui/controls/VclGrille.h"

class TVqCustomGrille : public TCustomGrille, public TAvecSkinnable<TVqCustomSkinnable> {
public:
    explicit TVqCustomGrille(QWidget* AParent = nullptr);

    bool ForceLinesColor() const { return FForceLinesColor; }
    void SetForceLinesColor(bool AValue);
    // Black when forced or without skin data, else the skin's light colour.
    TColor CouleurDesLignes();

    TGrilleCoord TopLeftPour(int AHorizontale, int AVerticale) const override;
    int ScrollBarWidth(bool AHorizontal) const override;
    int ScrollBarHeight(bool AHorizontal) const override;
    TColor GetCouleurSeparateurs() const override;
    int CorrigerDefilement(bool AHorizontal, int AAncienne, int APosition) override;

protected:
    TGrilleScrollBox* CreerScrollBox() override;
    void AppliquerSkin(TVqbsSkinData* ASkin);
    bool event(QEvent* AEvent) override;

private:
    bool FForceLinesColor = false;
};
