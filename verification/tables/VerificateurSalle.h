#pragma once
// The verifier of the rooms: a site that is gone is replaced by the principal one, and names are
// free of stray blanks (suffixed when the trimmed name is taken).

#include "verification/rules/VerificationArticleBrv.h"
#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurSalle_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurSalle_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurSalle : public TVerificateurSalle_Base {
    TLX_CLASS(TVerificateurSalle, TVerificateurSalle_Base)
public:
    using TVerificateurSalle_Base::TVerificateurSalle_Base;

protected:
    void AjouterVerificateurs() override;
};

// Trimmed once (suffixed "_1" to "_98" when taken); a room still failing is deleted.
class TVerificateurClesUniquesSansTrimDeSalle : public TVerificationArticleBrv {
    TLX_CLASS(TVerificateurClesUniquesSansTrimDeSalle, TVerificationArticleBrv)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
    void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
};
