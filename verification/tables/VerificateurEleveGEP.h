#pragma once
// The verifier of the pupils of the national administration's files: broken references reset
// (the establishment to the principal one), names without stray blanks.

#include "verification/rules/VerificationArticleBrv.h"
#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurEleveGEP_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurEleveGEP_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurEleveGEP : public TVerificateurEleveGEP_Base {
    TLX_CLASS(TVerificateurEleveGEP, TVerificateurEleveGEP_Base)
public:
    using TVerificateurEleveGEP_Base::TVerificateurEleveGEP_Base;

protected:
    void AjouterVerificateurs() override;
};

// As the pupils' rule: trimmed once (with a suffix when the identity is taken), deleted when
// still failing.
class TVerificateurNomPrenomEleveGEPSansTrim : public TVerificationArticleBrv {
    TLX_CLASS(TVerificateurNomPrenomEleveGEPSansTrim, TVerificationArticleBrv)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
    void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
};
