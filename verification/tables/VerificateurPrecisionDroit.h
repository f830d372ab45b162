#pragma once
// The verifier of the rights' precisions: one naming a row that is gone is deleted.

#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurPrecisionDroit_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurPrecisionDroit_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

// No rule of its own.
class TVerificateurPrecisionDroit : public TVerificateurPrecisionDroit_Base {
    TLX_CLASS(TVerificateurPrecisionDroit, TVerificateurPrecisionDroit_Base)
public:
    using TVerificateurPrecisionDroit_Base::TVerificateurPrecisionDroit_Base;
};
