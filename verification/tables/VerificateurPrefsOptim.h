#pragma once
// The verifier of the optimisation preferences: one of a resource that is gone is deleted.

#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurPrefsOptim_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurPrefsOptim_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

// No rule of its own.
class TVerificateurPrefsOptim : public TVerificateurPrefsOptim_Base {
    TLX_CLASS(TVerificateurPrefsOptim, TVerificateurPrefsOptim_Base)
public:
    using TVerificateurPrefsOptim_Base::TVerificateurPrefsOptim_Base;
};
