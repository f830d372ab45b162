#pragma once
// The rounded panel of the skinned windows: it takes its background from the light colour of
// the skin that reaches it and its border, enabled or not, from the skin's dark colour. Placed
// on a skinned form it finds the form's skin by itself at its first paint; without a skinned
// parent it keeps its designed colours.

#include "ui/controls/Skinnable.h"
#include "ui/controls/VqCustomPanelArrondi.h"

class TVqSkinPanelArrondi : public TVqCustomPanelArrondi, public TAvecSkinnable<TVqCustomSkinnable> {
public:
    explicit TVqSkinPanelArrondi(QWidget* AOwner = nullptr);

protected:
    bool event(QEvent* AEvent) override;

private:
    void AppliquerSkin(TVqbsSkinData* ASkin);
};
