#pragma once
// The verifier of the journeys between sites: one from or to a missing site, or from a site to
// itself, is deleted.

#include "verification/rules/VerificationArticleBrv.h"
#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurTrajetSite_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurTrajetSite_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurTrajetSite : public TVerificateurTrajetSite_Base {
    TLX_CLASS(TVerificateurTrajetSite, TVerificateurTrajetSite_Base)
public:
    using TVerificateurTrajetSite_Base::TVerificateurTrajetSite_Base;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurSiteAEtBDeTrajetSite : public TVerificationArticleBrvCorrectionSuppression {
    TLX_CLASS(TVerificateurSiteAEtBDeTrajetSite, TVerificationArticleBrvCorrectionSuppression)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
};
