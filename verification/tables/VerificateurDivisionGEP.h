#pragma once
// The verifier of the national files' divisions and class parts: broken references reset (the
// principal establishment, the default contract), a class part that no group link names deleted,
// and names without stray blanks (suffixed when the trimmed name is taken among the divisions of
// the same establishment and part flag).

#include "verification/rules/VerificationArticleBrv.h"
#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurDivisionGEP_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurDivisionGEP_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurDivisionGEP : public TVerificateurDivisionGEP_Base {
    TLX_CLASS(TVerificateurDivisionGEP, TVerificateurDivisionGEP_Base)
public:
    using TVerificateurDivisionGEP_Base::TVerificateurDivisionGEP_Base;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurDivisionGEPSiPartie : public TVerificationArticleBrvCorrectionSuppression {
    TLX_CLASS(TVerificateurDivisionGEPSiPartie, TVerificationArticleBrvCorrectionSuppression)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
};

// Trimmed once through the division service (suffixed "_1" to "_98" when taken); a division
// still failing is deleted with its national-file references.
class TVerificateurNomDivisionGEPSansTrim : public TVerificationArticleBrv {
    TLX_CLASS(TVerificateurNomDivisionGEPSansTrim, TVerificationArticleBrv)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
    void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
};
