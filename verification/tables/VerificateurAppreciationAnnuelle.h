#pragma once
// The verifier of the yearly appraisals: one whose pupil, subject group, level or service is gone
// is deleted.

#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurAppreciationAnnuelle_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurAppreciationAnnuelle_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurAppreciationAnnuelle : public TVerificateurAppreciationAnnuelle_Base {
    TLX_CLASS(TVerificateurAppreciationAnnuelle, TVerificateurAppreciationAnnuelle_Base)
public:
    using TVerificateurAppreciationAnnuelle_Base::TVerificateurAppreciationAnnuelle_Base;
};
