#pragma once
// The verifier of the marks' masks: one whose mark is gone, or holding another value than the
// two meaningful ones ($FFFD, $FFF9), is deleted.

#include "verification/rules/VerificationArticleBrv.h"
#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurMasqueNote_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurMasqueNote_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurMasqueNote : public TVerificateurMasqueNote_Base {
    TLX_CLASS(TVerificateurMasqueNote, TVerificateurMasqueNote_Base)
public:
    using TVerificateurMasqueNote_Base::TVerificateurMasqueNote_Base;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurValeurMasqueNote : public TVerificationArticleBrvCorrectionSuppression {
    TLX_CLASS(TVerificateurValeurMasqueNote, TVerificationArticleBrvCorrectionSuppression)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
};
