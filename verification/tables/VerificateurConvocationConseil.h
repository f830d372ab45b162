#pragma once
// The verifier of the council convocations: one of a missing council or person, of an unknown
// kind, or of a staff member as other staff where the same person presides, is deleted.

#include "verification/rules/VerificationArticleBrv.h"
#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurConvocationConseil_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurConvocationConseil_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurConvocationConseil : public TVerificateurConvocationConseil_Base {
    TLX_CLASS(TVerificateurConvocationConseil, TVerificateurConvocationConseil_Base)
public:
    using TVerificateurConvocationConseil_Base::TVerificateurConvocationConseil_Base;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurGenreParticipantDeConvocationConseil : public TVerificationArticleBrvCorrectionSuppression {
    TLX_CLASS(TVerificateurGenreParticipantDeConvocationConseil, TVerificationArticleBrvCorrectionSuppression)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
};

class TVerificateurConvocationDePersonnell : public TVerificationArticleBrvCorrectionSuppression {
    TLX_CLASS(TVerificateurConvocationDePersonnell, TVerificationArticleBrvCorrectionSuppression)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
};
