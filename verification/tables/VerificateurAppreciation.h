#pragma once
// The verifier of the appraisals per period: one whose pupil, class, service or marking period is
// gone is deleted.

#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurAppreciation_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurAppreciation_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurAppreciation : public TVerificateurAppreciation_Base {
    TLX_CLASS(TVerificateurAppreciation, TVerificateurAppreciation_Base)
public:
    using TVerificateurAppreciation_Base::TVerificateurAppreciation_Base;
};
