#pragma once
// The verifier of the simulations: one of a missing teacher is deleted.

#include "declarations/courses/ServicesPlanification.h"
#include "verification/correcteurs/CorrecteurSuppressionParService.h"
#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurSimulation_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurSimulation_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurSimulation : public TVerificateurSimulation_Base {
    TLX_CLASS(TVerificateurSimulation, TVerificateurSimulation_Base)
public:
    using TVerificateurSimulation_Base::TVerificateurSimulation_Base;
};

// Deleted through its service, which takes its coefficients and class links along.
TLX_CORRECTEUR_SUPPRESSION_PAR_SERVICE(TCorrecteurSuppressionDeSimulation, IServiceSimulation)
