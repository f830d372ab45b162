#pragma once
// The verifier of the coefficient sets: one whose class or marking period is gone is deleted.

#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurJeuCoefficient_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurJeuCoefficient_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurJeuCoefficient : public TVerificateurJeuCoefficient_Base {
    TLX_CLASS(TVerificateurJeuCoefficient, TVerificateurJeuCoefficient_Base)
public:
    using TVerificateurJeuCoefficient_Base::TVerificateurJeuCoefficient_Base;
};
