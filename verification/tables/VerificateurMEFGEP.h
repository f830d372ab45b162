#pragma once
// The verifier of the national files' study codes: a statistical code that is gone is cleared.

#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurMEFGEP_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurMEFGEP_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

// No rule of its own.
class TVerificateurMEFGEP : public TVerificateurMEFGEP_Base {
    TLX_CLASS(TVerificateurMEFGEP, TVerificateurMEFGEP_Base)
public:
    using TVerificateurMEFGEP_Base::TVerificateurMEFGEP_Base;
};
