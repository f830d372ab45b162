#pragma once
// The verifier of the national files' groups: broken references reset (the principal
// establishment, the default contract) and names without stray blanks (suffixed when the
// trimmed name is taken in the same establishment).

#include "verification/rules/VerificationArticleBrv.h"
#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurGroupeGEP_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurGroupeGEP_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurGroupeGEP : public TVerificateurGroupeGEP_Base {
    TLX_CLASS(TVerificateurGroupeGEP, TVerificateurGroupeGEP_Base)
public:
    using TVerificateurGroupeGEP_Base::TVerificateurGroupeGEP_Base;

protected:
    void AjouterVerificateurs() override;
};

// Trimmed once through the group service (suffixed "_1" to "_98" when taken); a group still
// failing is deleted.
class TVerificateurNomSansTrimDeGroupeGEP : public TVerificationArticleBrv {
    TLX_CLASS(TVerificateurNomSansTrimDeGroupeGEP, TVerificationArticleBrv)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
    void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
};
