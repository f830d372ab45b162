#pragma once
// The verifier of the staff: broken references reset (the rights profile to the predefined one), a
// missing login made afresh through the staff service.

#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurPersonnel_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurPersonnel_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

// No rule of its own.
class TVerificateurPersonnel : public TVerificateurPersonnel_Base {
    TLX_CLASS(TVerificateurPersonnel, TVerificateurPersonnel_Base)
public:
    using TVerificateurPersonnel_Base::TVerificateurPersonnel_Base;
};
