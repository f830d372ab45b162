#pragma once
// The verifier of the internship sessions: one of a missing internship type is deleted.

#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurSessionDeStage_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurSessionDeStage_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurSessionDeStage : public TVerificateurSessionDeStage_Base {
    TLX_CLASS(TVerificateurSessionDeStage, TVerificateurSessionDeStage_Base)
public:
    using TVerificateurSessionDeStage_Base::TVerificateurSessionDeStage_Base;
};
