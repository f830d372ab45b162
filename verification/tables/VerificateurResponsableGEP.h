#pragma once
// The verifier of the guardians of the national files: broken references reset, unique keys
// (name, first names, first address line) without stray blanks.

#include "verification/rules/VerificationArticleBrv.h"
#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurResponsableGEP_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurResponsableGEP_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurResponsableGEP : public TVerificateurResponsableGEP_Base {
    TLX_CLASS(TVerificateurResponsableGEP, TVerificateurResponsableGEP_Base)
public:
    using TVerificateurResponsableGEP_Base::TVerificateurResponsableGEP_Base;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurClesUniquesDeResponsableGEPSansTrim : public TVerificationArticleBrv {
    TLX_CLASS(TVerificateurClesUniquesDeResponsableGEPSansTrim, TVerificationArticleBrv)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
    void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
};
