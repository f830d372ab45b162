#pragma once
// The verifier of the coefficient sets: one whose class or marking period is gone is deleted.

#include "declarations/assessment/ServicesCoefficients.h"
#include "verification/correcteurs/CorrecteurSuppressionParService.h"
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

// Deleted through its service, which takes the rows that name it along.
TLX_CORRECTEUR_SUPPRESSION_PAR_SERVICE(TCorrecteurSuppressionDeJeuCoefficient, IServiceJeuCoefficient)
