#pragma once
// The verifier of the elements of competence pillars: one whose pillar or stage is gone is deleted.

#include "declarations/assessment/ServicesCompetences.h"
#include "verification/correcteurs/CorrecteurSuppressionParService.h"
#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurElementPilierDeCompetence_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurElementPilierDeCompetence_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurElementPilierDeCompetence : public TVerificateurElementPilierDeCompetence_Base {
    TLX_CLASS(TVerificateurElementPilierDeCompetence, TVerificateurElementPilierDeCompetence_Base)
public:
    using TVerificateurElementPilierDeCompetence_Base::TVerificateurElementPilierDeCompetence_Base;
};

// Deleted through its service, which takes the rows that name it along.
TLX_CORRECTEUR_SUPPRESSION_PAR_SERVICE(TCorrecteurSuppressionDeElementPilierDeCompetence, IServiceElementPilierDeCompetence)
