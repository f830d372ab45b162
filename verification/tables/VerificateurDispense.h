#pragma once
// The verifier of the exemptions: deleted with their pupil or their subject.

#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurDispense_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurDispense_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurDispense : public TVerificateurDispense_Base {
    TLX_CLASS(TVerificateurDispense, TVerificateurDispense_Base)
public:
    using TVerificateurDispense_Base::TVerificateurDispense_Base;
};
