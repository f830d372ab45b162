#pragma once
// The verifier of next year's forecast classes: a broken level becomes none.

#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurClassePrev_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurClassePrev_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurClassePrev : public TVerificateurClassePrev_Base {
    TLX_CLASS(TVerificateurClassePrev, TVerificateurClassePrev_Base)
public:
    using TVerificateurClassePrev_Base::TVerificateurClassePrev_Base;
};
