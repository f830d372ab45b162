#pragma once
// The verifier of the links of national forecast structures to subject-MEF relations: a link
// to a missing row or to a deactivated relation is deleted.

#include "verification/rules/VerificationArticleBrv.h"
#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurRelationStructureMatiereMEF_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurRelationStructureMatiereMEF_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurRelationStructureMatiereMEF : public TVerificateurRelationStructureMatiereMEF_Base {
    TLX_CLASS(TVerificateurRelationStructureMatiereMEF, TVerificateurRelationStructureMatiereMEF_Base)
public:
    using TVerificateurRelationStructureMatiereMEF_Base::TVerificateurRelationStructureMatiereMEF_Base;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurActivationRelationMatiereMEFDeRelationStructureMatiereMEF
    : public TVerificationArticleBrvCorrectionSuppression {
    TLX_CLASS(TVerificateurActivationRelationMatiereMEFDeRelationStructureMatiereMEF,
              TVerificationArticleBrvCorrectionSuppression)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                ComPtr<IErreur>& AResultat) override;
};
