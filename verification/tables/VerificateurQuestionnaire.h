#pragma once
// The verifier of the questionnaires: one of a missing owner or external file is deleted.

#include "declarations/assessment/ServicesQuestionnaires.h"
#include "verification/correcteurs/CorrecteurSuppressionParService.h"
#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurQuestionnaire_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurQuestionnaire_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurQuestionnaire : public TVerificateurQuestionnaire_Base {
    TLX_CLASS(TVerificateurQuestionnaire, TVerificateurQuestionnaire_Base)
public:
    using TVerificateurQuestionnaire_Base::TVerificateurQuestionnaire_Base;
};

// Deleted through its service, which takes its users and respondents along.
TLX_CORRECTEUR_SUPPRESSION_PAR_SERVICE(TCorrecteurSuppressionDeQuestionnaire, IServiceQuestionnaire)
