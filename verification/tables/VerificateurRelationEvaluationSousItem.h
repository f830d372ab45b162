#pragma once
// The verifier of the evaluations' sub-items: a link to an evaluation, sub-item or competence
// that is gone is deleted through its service, with the pupils' results that name it.

#include "declarations/assessment/ServicesCompetences.h"
#include "verification/correcteurs/CorrecteurSuppressionParService.h"
#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurRelationEvaluationSousItem_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurRelationEvaluationSousItem_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

// No rule of its own.
class TVerificateurRelationEvaluationSousItem : public TVerificateurRelationEvaluationSousItem_Base {
    TLX_CLASS(TVerificateurRelationEvaluationSousItem, TVerificateurRelationEvaluationSousItem_Base)
public:
    using TVerificateurRelationEvaluationSousItem_Base::TVerificateurRelationEvaluationSousItem_Base;
};

// Deleted with the rows that name it, through its service.
TLX_CORRECTEUR_SUPPRESSION_PAR_SERVICE(TCorrecteurSuppressionDeRelationEvaluationSousItem, IServiceRelationEvaluationSousItem)
