#include "ui/controls/VqSkinPanelArrondi.h"

#include "ui/controls/CouleursQt.h"
#include "ui/controls/VqbsSkinData.h"

#include <QEvent>

TVqSkinPanelArrondi::TVqSkinPanelArrondi(QWidget* AOwner)
    : TVqCustomPanelArrondi(AOwner), TAvecSkinnable<TVqCustomSkinnable>(this) {
    FVqSkinInformations.SetOnInitialiseSkinData([this](TVqbsSkinData* ASkin) { AppliquerSkin(ASkin); });
}

void TVqSkinPanelArrondi::AppliquerSkin(TVqbsSkinData* ASkin) {
    if (!ASkin) return;
    const TJeuxCouleurs& jeu = ASkin->SkinJeuxCouleurs();
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, VersQColor(jeu.CouleurLight));
    setPalette(p);
    TVqCouleurActive& bordure = FArrondi.GetCouleurBordure();
    bordure.SetCouleurActive(jeu.CouleurFoncee);
    bordure.SetCouleurInactive(jeu.CouleurFoncee);
    update();
}

bool TVqSkinPanelArrondi::event(QEvent* AEvent) {
    // Before its background is painted, a panel without skin takes its parents' one.
    if (AEvent->type() == QEvent::Paint || AEvent->type() == QEvent::Show) FVqSkinInformations.InitSiNecessaire();
    return TVqCustomPanelArrondi::event(AEvent);
}
