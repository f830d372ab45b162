#pragma once
// The verifier of the guardians: broken references reset, missing logins given back by the
// guardian service, a text-message permission that is a Boolean, unique keys (name, first
// names, first address line) without stray blanks.

#include "verification/rules/VerificationArticleBrv.h"
#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurResponsable_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurResponsable_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurResponsable : public TVerificateurResponsable_Base {
    TLX_CLASS(TVerificateurResponsable, TVerificateurResponsable_Base)
public:
    using TVerificateurResponsable_Base::TVerificateurResponsable_Base;

protected:
    void AjouterVerificateurs() override;
};

// The stored byte of the permission is 0 or 1; otherwise it is set from whether the address has
// a mobile number, and a guardian still failing is deleted. Reading a base makes every stored
// Boolean 0 or 1, so only a base damaged in memory can hold another byte.
class TVerificateurSMSAutorise : public TVerificationArticleBrv {
    TLX_CLASS(TVerificateurSMSAutorise, TVerificationArticleBrv)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
    void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
};

class TVerificateurClesUniquesDeResponsableSansTrim : public TVerificationArticleBrv {
    TLX_CLASS(TVerificateurClesUniquesDeResponsableSansTrim, TVerificationArticleBrv)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
    void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
};
