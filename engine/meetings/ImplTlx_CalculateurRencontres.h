#pragma once
// The meetings calculator behind ICalculateurRencontres: each operation works on the calculator
// of the base (WinCalculRencontres.h).

#include "engine/meetings/I_CalculateurRencontres.h"
#include "foundation/objects/ObjetInterfacable.h"

class TImplementationTlxCalculateurRencontres : public TObjetInterfacable, public virtual ICalculateurRencontres {
    TLX_CLASS(TImplementationTlxCalculateurRencontres, TObjetInterfacable)
    TLX_INTERFACES(ICalculateurRencontres)
public:
    TImplementationTlxCalculateurRencontres() : TObjetInterfacable(true) {}

    bool ResponsableGeneRencontre(TBaseXi* ABase, uint32_t ANumeroRencontre, uint32_t ANumeroResponsable) override;
    bool DeposerRencontre(TBaseXi* ABase, uint32_t ANumeroRencontre, bool AModeManuel) override;
    bool IndisponibiliteALaPlace(TBaseXi* ABase, uint32_t ANumeroRencontre, uint32_t APlace) override;
};

// Registers an instance in the locator of the process (at start-up).
void RecenserCalculateurRencontres();
