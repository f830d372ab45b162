#pragma once
// The verifier of the replacement requests: one of a missing cancellation or teacher, or for a
// week the cancellation does not cover, is deleted; a missing sent letter is forgotten.

#include "verification/rules/VerificationArticleBrv.h"
#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurInfosDemandeRemplacement_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurInfosDemandeRemplacement_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurInfosDemandeRemplacement : public TVerificateurInfosDemandeRemplacement_Base {
    TLX_CLASS(TVerificateurInfosDemandeRemplacement, TVerificateurInfosDemandeRemplacement_Base)
public:
    using TVerificateurInfosDemandeRemplacement_Base::TVerificateurInfosDemandeRemplacement_Base;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurSemaineInfosDemandeRemplacement : public TVerificationArticleBrvCorrectionSuppression {
    TLX_CLASS(TVerificateurSemaineInfosDemandeRemplacement, TVerificationArticleBrvCorrectionSuppression)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
};
