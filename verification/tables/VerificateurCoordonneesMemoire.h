#pragma once
// The verifier of the addresses kept from national files: broken references reset.

#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurCoordonneesMemoire_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurCoordonneesMemoire_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

// No rule of its own.
class TVerificateurCoordonneesMemoire : public TVerificateurCoordonneesMemoire_Base {
    TLX_CLASS(TVerificateurCoordonneesMemoire, TVerificateurCoordonneesMemoire_Base)
public:
    using TVerificateurCoordonneesMemoire_Base::TVerificateurCoordonneesMemoire_Base;
};
