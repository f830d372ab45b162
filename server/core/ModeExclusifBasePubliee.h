#pragma once
// What exclusive mode does to the published base: while a connection holds the mode, the base
// stops taking the commands of the others (its control flag "commands active" off), and takes
// them again once the mode ends (which refreshes its skeleton). Made by the wiring of the
// published base and kept with it; it forgets the net base when the net base is destroyed.
// The school base's variant then brings its copies of the user base's groups and users up to
// date when the mode ended without keeping the locks.

#include "data/persistence/NetBase.h"
#include "foundation/rtl/Object.h"
#include "host/InvocateurMultiple.h"

#include <cstdint>

class TBaseXi;

class TGestionChangementsModeExclusifSurBasePubliee : public TObject {
    TLX_CLASS(TGestionChangementsModeExclusifSurBasePubliee, TObject)
public:
    // The manager raises the exclusive-mode events; it and the base must outlive this object.
    TGestionChangementsModeExclusifSurBasePubliee(TBaseXi* ABaseXi, TNetBase* ANetBase,
                                                   TGestionnaireInvocateursMultiples* AGestionnaire);
    ~TGestionChangementsModeExclusifSurBasePubliee() override;

    virtual void ApresChangementModeExclusif(bool, bool) {}

    TBaseXi* BaseXi() const { return FBaseXi; }
    TNetBase* NetBase() const { return FNetBase; }

private:
    void SurChangementModeExclusif(bool AValeur, uint8_t AGenre, int32_t ADetenteur, uint8_t AGenreBase,
                                   bool AMaintenirVerrou, int32_t AIdentConnexion);
    void SurEvenementNetBase(TNetBase* ANetBase, TypeEvenementNetBase AEvenement);
    void SuivreNetBase(bool ASuivre);

    TBaseXi* FBaseXi;
    TNetBase* FNetBase;
    TGestionnaireInvocateursMultiples* FGestionnaire;
};

class TGestionChangementsModeExclusifSurBasePublieeBRV : public TGestionChangementsModeExclusifSurBasePubliee {
    TLX_CLASS(TGestionChangementsModeExclusifSurBasePublieeBRV, TGestionChangementsModeExclusifSurBasePubliee)
public:
    using TGestionChangementsModeExclusifSurBasePubliee::TGestionChangementsModeExclusifSurBasePubliee;
    // Mode ended without keeping the locks: the copies of the groups and users are synchronised.
    void ApresChangementModeExclusif(bool AValeur, bool AMaintenirVerrou) override;
};
