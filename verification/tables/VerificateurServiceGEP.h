#pragma once
// The verifier of the administration's teaching services: one of a missing modality, subject, teacher or group is deleted; a missing discipline is forgotten and a missing establishment becomes the principal one.

#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurServiceGEP_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurServiceGEP_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurServiceGEP : public TVerificateurServiceGEP_Base {
    TLX_CLASS(TVerificateurServiceGEP, TVerificateurServiceGEP_Base)
public:
    using TVerificateurServiceGEP_Base::TVerificateurServiceGEP_Base;
};
