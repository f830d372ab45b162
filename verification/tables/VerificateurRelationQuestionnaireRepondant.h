#pragma once
// The verifier of the respondents of questionnaires: a link with a missing end is deleted.

#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurRelationQuestionnaireRepondant_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurRelationQuestionnaireRepondant_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurRelationQuestionnaireRepondant : public TVerificateurRelationQuestionnaireRepondant_Base {
    TLX_CLASS(TVerificateurRelationQuestionnaireRepondant, TVerificateurRelationQuestionnaireRepondant_Base)
public:
    using TVerificateurRelationQuestionnaireRepondant_Base::TVerificateurRelationQuestionnaireRepondant_Base;
};
