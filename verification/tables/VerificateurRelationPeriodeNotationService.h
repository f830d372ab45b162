#pragma once
// The verifier of the services' marking periods: a link to a service or period that is gone is
// deleted through its service, with the pupils' bonuses and credits that name it.

#include "declarations/subjects/ServicesPeriodesNotationLiens.h"
#include "verification/correcteurs/CorrecteurSuppressionParService.h"
#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurRelationPeriodeNotationService_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurRelationPeriodeNotationService_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

// No rule of its own.
class TVerificateurRelationPeriodeNotationService : public TVerificateurRelationPeriodeNotationService_Base {
    TLX_CLASS(TVerificateurRelationPeriodeNotationService, TVerificateurRelationPeriodeNotationService_Base)
public:
    using TVerificateurRelationPeriodeNotationService_Base::TVerificateurRelationPeriodeNotationService_Base;
};

// Deleted with the rows that name it, through its service.
TLX_CORRECTEUR_SUPPRESSION_PAR_SERVICE(TCorrecteurSuppressionDeRelationPeriodeNotationService, IServiceRelationPeriodeNotationService)
