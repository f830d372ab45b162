#pragma once
// The verifier of the sanction natures: their letter and SMS templates are reset.

#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurNatureSanction_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurNatureSanction_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurNatureSanction : public TVerificateurNatureSanction_Base {
    TLX_CLASS(TVerificateurNatureSanction, TVerificateurNatureSanction_Base)
public:
    using TVerificateurNatureSanction_Base::TVerificateurNatureSanction_Base;
};
