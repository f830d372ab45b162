#pragma once
// The verifier of the links of forecast class structures to forecast services: a link to a
// missing row, or to a service that is not an active father with a duration, is deleted.

#include "verification/rules/VerificationArticleBrv.h"
#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurRelationStructureServiceClassePrev_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurRelationStructureServiceClassePrev_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurRelationStructureServiceClassePrev
    : public TVerificateurRelationStructureServiceClassePrev_Base {
    TLX_CLASS(TVerificateurRelationStructureServiceClassePrev,
              TVerificateurRelationStructureServiceClassePrev_Base)
public:
    using TVerificateurRelationStructureServiceClassePrev_Base::
        TVerificateurRelationStructureServiceClassePrev_Base;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurServicePrevDeRelationStructureServiceClassePrev
    : public TVerificationArticleBrvCorrectionSuppression {
    TLX_CLASS(TVerificateurServicePrevDeRelationStructureServiceClassePrev,
              TVerificationArticleBrvCorrectionSuppression)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                ComPtr<IErreur>& AResultat) override;
};
