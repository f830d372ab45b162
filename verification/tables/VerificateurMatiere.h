#pragma once
// The verifier of the subjects: a discipline that is gone is cleared, and code and label are
// without stray blanks (both suffixed alike when the trimmed pair is taken).

#include "verification/rules/VerificationArticleBrv.h"
#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurMatiere_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurMatiere_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurMatiere : public TVerificateurMatiere_Base {
    TLX_CLASS(TVerificateurMatiere, TVerificateurMatiere_Base)
public:
    using TVerificateurMatiere_Base::TVerificateurMatiere_Base;

protected:
    void AjouterVerificateurs() override;
};

// Trimmed once through the subject service (suffixed "_1" to "_99", then "_100" untested, when
// the pair is taken); a subject still failing is deleted.
class TVerificateurCodeEtLibelleMatiereSansTrim : public TVerificationArticleBrv {
    TLX_CLASS(TVerificateurCodeEtLibelleMatiereSansTrim, TVerificationArticleBrv)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
    void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
};
