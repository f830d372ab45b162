#pragma once
// The verifier of the pupils' pillars: one of a pupil, pillar, stage or service that is gone is
// deleted through its service, with the results and certificate links that name it; a level that
// is gone is cleared; the level given must be active for competences.

#include "declarations/assessment/ServicesCompetences.h"
#include "verification/correcteurs/CorrecteurSuppressionParService.h"
#include "verification/rules/VerificationArticleBrv.h"
#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurRelationElevePilierDeCompetence_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurRelationElevePilierDeCompetence_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurRelationElevePilierDeCompetence : public TVerificateurRelationElevePilierDeCompetence_Base {
    TLX_CLASS(TVerificateurRelationElevePilierDeCompetence, TVerificateurRelationElevePilierDeCompetence_Base)
public:
    using TVerificateurRelationElevePilierDeCompetence_Base::TVerificateurRelationElevePilierDeCompetence_Base;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurNiveauDAcquisitionDeRelationElevePilierDeCompetence : public TVerificationArticleBrv {
    TLX_CLASS(TVerificateurNiveauDAcquisitionDeRelationElevePilierDeCompetence, TVerificationArticleBrv)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
    void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
};

// Deleted with the rows that name it, through its service.
TLX_CORRECTEUR_SUPPRESSION_PAR_SERVICE(TCorrecteurSuppressionDeRelationElevePilierDeCompetence, IServiceRelationElevePilierDeCompetence)
