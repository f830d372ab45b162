#pragma once
// The verifier of the study codes (MEF): a level or national-file study code that is gone is cleared.

#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurMEF_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurMEF_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

// No rule of its own.
class TVerificateurMEF : public TVerificateurMEF_Base {
    TLX_CLASS(TVerificateurMEF, TVerificateurMEF_Base)
public:
    using TVerificateurMEF_Base::TVerificateurMEF_Base;
};
