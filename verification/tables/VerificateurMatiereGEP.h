#pragma once
// The verifier of the national files' subjects: an establishment that is gone is replaced by the
// principal one, and code and label are without stray blanks (the code suffixed when the
// trimmed code is taken by another subject of the establishment).

#include "verification/rules/VerificationArticleBrv.h"
#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurMatiereGEP_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurMatiereGEP_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurMatiereGEP : public TVerificateurMatiereGEP_Base {
    TLX_CLASS(TVerificateurMatiereGEP, TVerificateurMatiereGEP_Base)
public:
    using TVerificateurMatiereGEP_Base::TVerificateurMatiereGEP_Base;

protected:
    void AjouterVerificateurs() override;
};

// Trimmed once through the subject service (the code suffixed "_1" to "_98" when taken); a
// subject still failing is deleted with its national-file links. A subject whose code alone
// is clean keeps it: its own code is not "taken".
class TVerificateurCodeEtLibelleMatiereGEPSansTrim : public TVerificationArticleBrv {
    TLX_CLASS(TVerificateurCodeEtLibelleMatiereGEPSansTrim, TVerificationArticleBrv)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
    void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
};
