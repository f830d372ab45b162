#pragma once
// The verifier of the teachers of the national files: broken references reset (the
// establishment to the principal one), names without stray blanks.

#include "verification/rules/VerificationArticleBrv.h"
#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurProfesseurGEP_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurProfesseurGEP_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurProfesseurGEP : public TVerificateurProfesseurGEP_Base {
    TLX_CLASS(TVerificateurProfesseurGEP, TVerificateurProfesseurGEP_Base)
public:
    using TVerificateurProfesseurGEP_Base::TVerificateurProfesseurGEP_Base;

protected:
    void AjouterVerificateurs() override;
};

// Trimmed once (suffixed when the name is taken in the same establishment), deleted with its
// relations when still failing.
class TVerificateurNomPrenomSansTrimDeProfesseurGEP : public TVerificationArticleBrv {
    TLX_CLASS(TVerificateurNomPrenomSansTrimDeProfesseurGEP, TVerificationArticleBrv)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
    void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
};
