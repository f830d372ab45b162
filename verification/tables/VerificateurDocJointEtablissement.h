#pragma once
// The verifier of the establishment's attached documents: one whose stored file is missing is
// deleted.

#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurDocJointEtablissement_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurDocJointEtablissement_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurDocJointEtablissement : public TVerificateurDocJointEtablissement_Base {
    TLX_CLASS(TVerificateurDocJointEtablissement, TVerificateurDocJointEtablissement_Base)
public:
    using TVerificateurDocJointEtablissement_Base::TVerificateurDocJointEtablissement_Base;
};
