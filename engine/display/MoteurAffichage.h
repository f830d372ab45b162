#pragma once
// The display engine of the administration window, as the engine's window-side units see it:
// the window layer registers it in the process's locator of extensions; without a window none
// is registered and every caller leaves the displays alone (GetMoteurAffichage is nil).
//
// The interface is declared in foundation (InterfaceMoteurAffichage.h), where the window layer
// implements it; its selection objects are those of SelectionAffichageEnListe.h.

#include "foundation/objects/InterfaceMoteurAffichage.h"

// The one registered; nil without a window.
ComPtr<IMoteurAffichage> GetMoteurAffichage();
