#pragma once
// The verifier of the publications: one of a resource or calendar that is gone is deleted.

#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurPublication_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurPublication_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

// No rule of its own.
class TVerificateurPublication : public TVerificateurPublication_Base {
    TLX_CLASS(TVerificateurPublication, TVerificateurPublication_Base)
public:
    using TVerificateurPublication_Base::TVerificateurPublication_Base;
};
