#pragma once
// The verifier of the links between courses and violations: a link to a row that is gone, or
// naming another father than its course's (or its accomplice's), is deleted.

#include "verification/rules/VerificationArticleBrv.h"
#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurRelationViolationCours_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurRelationViolationCours_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurRelationViolationCours : public TVerificateurRelationViolationCours_Base {
    TLX_CLASS(TVerificateurRelationViolationCours, TVerificateurRelationViolationCours_Base)
public:
    using TVerificateurRelationViolationCours_Base::TVerificateurRelationViolationCours_Base;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurParenteCoursDeRelationViolationCours : public TVerificationArticleBrvCorrectionSuppression {
    TLX_CLASS(TVerificateurParenteCoursDeRelationViolationCours, TVerificationArticleBrvCorrectionSuppression)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
};

class TVerificateurParenteCompliceEsclaveDeRelationViolationCours : public TVerificationArticleBrvCorrectionSuppression {
    TLX_CLASS(TVerificateurParenteCompliceEsclaveDeRelationViolationCours, TVerificationArticleBrvCorrectionSuppression)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
};
