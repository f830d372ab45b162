#pragma once
// The verifier of the course memos: one of a missing course, with no week or weeks its course
// does not have, on a council or father course, with an empty label or a label another memo of
// its course already has, is deleted.

#include "verification/rules/VerificationArticleBrv.h"
#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurMemoCours_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurMemoCours_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurMemoCours : public TVerificateurMemoCours_Base {
    TLX_CLASS(TVerificateurMemoCours, TVerificateurMemoCours_Base)
public:
    using TVerificateurMemoCours_Base::TVerificateurMemoCours_Base;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurDomaineMemoCours : public TVerificationArticleBrvCorrectionSuppression {
    TLX_CLASS(TVerificateurDomaineMemoCours, TVerificationArticleBrvCorrectionSuppression)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
};

class TVerificateurTypeCoursMemoCours : public TVerificationArticleBrvCorrectionSuppression {
    TLX_CLASS(TVerificateurTypeCoursMemoCours, TVerificationArticleBrvCorrectionSuppression)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
};

class TVerificateurLibelleMemoCours : public TVerificationArticleBrvCorrectionSuppression {
    TLX_CLASS(TVerificateurLibelleMemoCours, TVerificationArticleBrvCorrectionSuppression)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
};
