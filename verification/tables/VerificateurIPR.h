#pragma once
// The verifier of the pedagogical inspectors: broken references reset, a missing login replaced by a fresh one
// through the inspector service.

#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurInspecteurPedagogique_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurInspecteurPedagogique_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

// No rule of its own.
class TVerificateurInspecteurPedagogique : public TVerificateurInspecteurPedagogique_Base {
    TLX_CLASS(TVerificateurInspecteurPedagogique, TVerificateurInspecteurPedagogique_Base)
public:
    using TVerificateurInspecteurPedagogique_Base::TVerificateurInspecteurPedagogique_Base;
};
