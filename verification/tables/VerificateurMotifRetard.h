#pragma once
// The verifier of the lateness reasons: their letter and SMS templates are reset.

#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurMotifRetard_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurMotifRetard_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurMotifRetard : public TVerificateurMotifRetard_Base {
    TLX_CLASS(TVerificateurMotifRetard, TVerificateurMotifRetard_Base)
public:
    using TVerificateurMotifRetard_Base::TVerificateurMotifRetard_Base;
};
