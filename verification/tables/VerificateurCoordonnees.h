#pragma once
// The verifier of the addresses: broken references reset, and each address belongs to exactly
// one article (an unused one is deleted; a shared one is reported and left as it is).

#include "verification/rules/VerificationArticleBrv.h"
#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurCoordonnees_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurCoordonnees_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurCoordonnees : public TVerificateurCoordonnees_Base {
    TLX_CLASS(TVerificateurCoordonnees, TVerificateurCoordonnees_Base)
public:
    using TVerificateurCoordonnees_Base::TVerificateurCoordonnees_Base;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurUnSeulReferencementDeCoordonnees : public TVerificationArticleBrv {
    TLX_CLASS(TVerificateurUnSeulReferencementDeCoordonnees, TVerificationArticleBrv)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
    void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;

private:
    uint32_t FNbreReferencants = 0;
};
