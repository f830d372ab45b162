#pragma once
// The verifier of the punishment natures: their letter and SMS templates are reset.

#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurNaturePunition_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurNaturePunition_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurNaturePunition : public TVerificateurNaturePunition_Base {
    TLX_CLASS(TVerificateurNaturePunition, TVerificateurNaturePunition_Base)
public:
    using TVerificateurNaturePunition_Base::TVerificateurNaturePunition_Base;
};
