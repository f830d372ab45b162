#pragma once
// The verifier of the label correspondences with the marks product: one of a missing resource is
// deleted.

#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurCorrespondance_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurCorrespondance_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurCorrespondance : public TVerificateurCorrespondance_Base {
    TLX_CLASS(TVerificateurCorrespondance, TVerificateurCorrespondance_Base)
public:
    using TVerificateurCorrespondance_Base::TVerificateurCorrespondance_Base;
};
