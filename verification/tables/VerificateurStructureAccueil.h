#pragma once
// The verifier of the host structures: missing contact details are forgotten.

#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurStructureAccueil_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurStructureAccueil_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurStructureAccueil : public TVerificateurStructureAccueil_Base {
    TLX_CLASS(TVerificateurStructureAccueil, TVerificateurStructureAccueil_Base)
public:
    using TVerificateurStructureAccueil_Base::TVerificateurStructureAccueil_Base;
};
