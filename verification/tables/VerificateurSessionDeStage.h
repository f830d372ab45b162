#pragma once
// The verifier of the internship sessions: one of a missing internship type is deleted.

#include "declarations/internships/ServicesStagesEleves.h"
#include "verification/correcteurs/CorrecteurSuppressionParService.h"
#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurSessionDeStage_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurSessionDeStage_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurSessionDeStage : public TVerificateurSessionDeStage_Base {
    TLX_CLASS(TVerificateurSessionDeStage, TVerificateurSessionDeStage_Base)
public:
    using TVerificateurSessionDeStage_Base::TVerificateurSessionDeStage_Base;
};

// Deleted through its service, which takes its dates and links along, after detaching its internships.
TLX_CORRECTEUR_SUPPRESSION_PAR_SERVICE(TCorrecteurSuppressionDeSessionDeStage, IServiceSessionDeStage)
