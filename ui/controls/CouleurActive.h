#pragma once
// A pair of colours owned by a control: one while it is enabled, one while it is disabled.
// Setting either repaints the control, even when the value is unchanged.

#include "foundation/text/TypesAffichage.h"

class QWidget;

class TVqCouleurActive {
public:
    // Black while enabled, CouleurMoyen1 of the default colour set while disabled.
    explicit TVqCouleurActive(QWidget* AParent);

    TColor GetCouleur(bool AActive) const { return AActive ? FCouleurActive : FCouleurInactive; }
    void SetCouleur(bool AActive, TColor AColor);
    TColor CouleurActive() const { return FCouleurActive; }
    TColor CouleurInactive() const { return FCouleurInactive; }
    void SetCouleurActive(TColor AColor) { SetCouleur(true, AColor); }
    void SetCouleurInactive(TColor AColor) { SetCouleur(false, AColor); }

private:
    QWidget* FParent; // not owned
    TColor FCouleurActive;
    TColor FCouleurInactive;
};
