#pragma once
// The verifier of the evaluations: one whose person, service, resource or subject is gone is
// deleted.

#include "declarations/assessment/ServicesCompetences.h"
#include "verification/correcteurs/CorrecteurSuppressionParService.h"
#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurEvaluation_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurEvaluation_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurEvaluation : public TVerificateurEvaluation_Base {
    TLX_CLASS(TVerificateurEvaluation, TVerificateurEvaluation_Base)
public:
    using TVerificateurEvaluation_Base::TVerificateurEvaluation_Base;
};

// Deleted through its service, which takes the rows that name it along.
TLX_CORRECTEUR_SUPPRESSION_PAR_SERVICE(TCorrecteurSuppressionDeEvaluation, IServiceEvaluation)
