#pragma once
// The verifier of the competences: one whose pillar element is gone is deleted.

#include "declarations/assessment/ServicesCompetences.h"
#include "verification/correcteurs/CorrecteurSuppressionParService.h"
#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurCompetence_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurCompetence_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurCompetence : public TVerificateurCompetence_Base {
    TLX_CLASS(TVerificateurCompetence, TVerificateurCompetence_Base)
public:
    using TVerificateurCompetence_Base::TVerificateurCompetence_Base;
};

// Deleted through its service, which takes the rows that name it along.
TLX_CORRECTEUR_SUPPRESSION_PAR_SERVICE(TCorrecteurSuppressionDeCompetence, IServiceCompetence)
