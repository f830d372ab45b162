#include "ui/controls/CouleurActive.h"

#include "foundation/graphics/VqConstantes.h"

#include <QWidget>

TVqCouleurActive::TVqCouleurActive(QWidget* AParent)
    : FParent(AParent), FCouleurActive(clBlack), FCouleurInactive(JeuCouleurs(JeuCouleursDefaut).CouleurMoyen1) {}

void TVqCouleurActive::SetCouleur(bool AActive, TColor AColor) {
    (AActive ? FCouleurActive : FCouleurInactive) = AColor;
    if (FParent) FParent->update();
}
