#pragma once
// The verifier of the reusable appraisal texts: one whose family or teacher is gone is deleted.

#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurAppreciationGenerique_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurAppreciationGenerique_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurAppreciationGenerique : public TVerificateurAppreciationGenerique_Base {
    TLX_CLASS(TVerificateurAppreciationGenerique, TVerificateurAppreciationGenerique_Base)
public:
    using TVerificateurAppreciationGenerique_Base::TVerificateurAppreciationGenerique_Base;
};
