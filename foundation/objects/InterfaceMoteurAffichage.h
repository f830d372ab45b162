#pragma once
// The display engine as the engine's window-side units see it, declared here so that the
// window layer, which stands on foundation only, can implement it: the window layer registers
// it in the process's locator of extensions; without a window none is registered.
//
// What the engine asks of it: the display object shown (its kind and the interface through
// which its list is asked for), its value and address, showing an address, refreshing the
// layout, the current frame and the main window, the switches the course sheet reads, and one
// selection object per selection class, kept for the life of the window side.

#include "foundation/rtl/Interface.h"
#include "foundation/rtl/Object.h"
#include "foundation/rtl/String.h"

#include <cstdint>
#include <span>

struct IMoteurAffichage : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{4C8E2A17-93D5-4B6F-A1E0-7D25C6B38F41}");
    // The display object shown: False (nothing written) when none is. AObjet is its main
    // interface, asked for the list interface.
    virtual bool AffichageCourant(uint8_t& AGenre, ComPtr<IInterface>& AObjet) = 0;
    virtual String ValeurAffichageCourant() = 0;
    // Shows the display of that address (its parts, from the work group down), reloaded or not.
    virtual void AfficherAdresse(std::span<const String> AAdresse, bool ARecharger) = 0;
    // Shows the current display's address again, reloading it; nothing when nothing is shown.
    virtual void RechargerAffichageCourant() = 0;
    // The selection object of that class (a TSelectionListeCardinal), made through its virtual
    // constructor when missing; kept by the engine.
    virtual TObject* Selection(TClass AClasse) = 0;
    // A Boolean switch of the display settings, by its three keys.
    virtual bool Commutateur(const String& ACle1, const String& ACle2, const String& ACle3) = 0;
    // The current layout (TVqCompositionAffichage.Rafraichir and its two flags).
    virtual void RafraichirComposition(bool ARecalculer, bool AReconstruire) = 0;
    // The current frame, when it can be refreshed.
    virtual void RafraichirCadreCourant() = 0;
    // Tells the current frame that the school year changed, when it listens for it.
    virtual void NotifierChangementAnneeScolaire() = 0;
    virtual void RafraichirFenetrePrincipale() = 0;
    // Reloads the list display of the class councils.
    virtual void RafraichirAffichageConseils() = 0;
};
