#pragma once
// The verifier of the past internship sessions: one of a missing internship type is deleted
// through its service, which first detaches the internships that name it.

#include "declarations/internships/ServicesStagesEleves.h"
#include "verification/correcteurs/CorrecteurSuppressionParService.h"
#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurSessionDeStageHistorique_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurSessionDeStageHistorique_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurSessionDeStageHistorique : public TVerificateurSessionDeStageHistorique_Base {
    TLX_CLASS(TVerificateurSessionDeStageHistorique, TVerificateurSessionDeStageHistorique_Base)
public:
    using TVerificateurSessionDeStageHistorique_Base::TVerificateurSessionDeStageHistorique_Base;
};

// Deleted with the rows that name it, through its service.
TLX_CORRECTEUR_SUPPRESSION_PAR_SERVICE(TCorrecteurSuppressionDeSessionDeStageHistorique, IServiceSessionDeStageHistorique)
