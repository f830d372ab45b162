#pragma once
// The verifier of the courses hindering a council session: a link of a missing session or
// course, or to a course that cannot hinder one (a council, a father course), is deleted.

#include "verification/rules/VerificationArticleBrv.h"
#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurCoursGenantSession_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurCoursGenantSession_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurCoursGenantSession : public TVerificateurCoursGenantSession_Base {
    TLX_CLASS(TVerificateurCoursGenantSession, TVerificateurCoursGenantSession_Base)
public:
    using TVerificateurCoursGenantSession_Base::TVerificateurCoursGenantSession_Base;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurParenteCoursDeCoursGenantSession : public TVerificationArticleBrvCorrectionSuppression {
    TLX_CLASS(TVerificateurParenteCoursDeCoursGenantSession, TVerificationArticleBrvCorrectionSuppression)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
};
