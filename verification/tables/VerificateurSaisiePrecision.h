#pragma once
// The verifier of the precisions entered on course-resource links: one of a link that is gone is
// deleted, other broken references reset to their predefined rows, and a precision of a group
// needs a primary teacher of that group in its course.

#include "verification/rules/VerificationArticleBrv.h"
#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurSaisiePrecision_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurSaisiePrecision_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurSaisiePrecision : public TVerificateurSaisiePrecision_Base {
    TLX_CLASS(TVerificateurSaisiePrecision, TVerificateurSaisiePrecision_Base)
public:
    using TVerificateurSaisiePrecision_Base::TVerificateurSaisiePrecision_Base;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurPrecisionsSansProf : public TVerificationArticleBrvCorrectionSuppression {
    TLX_CLASS(TVerificateurPrecisionsSansProf, TVerificationArticleBrvCorrectionSuppression)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
};
