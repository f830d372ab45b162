#pragma once
// The verifier of the links of forecast services to subject-MEF relations: only a root service
// is linked, to an active relation of an MEF its forecast class holds; any other link is deleted.

#include "verification/rules/VerificationArticleBrv.h"
#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurRelationServicePrevisionnelMatiereMEF_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurRelationServicePrevisionnelMatiereMEF_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurRelationServicePrevisionnelMatiereMEF
    : public TVerificateurRelationServicePrevisionnelMatiereMEF_Base {
    TLX_CLASS(TVerificateurRelationServicePrevisionnelMatiereMEF,
              TVerificateurRelationServicePrevisionnelMatiereMEF_Base)
public:
    using TVerificateurRelationServicePrevisionnelMatiereMEF_Base::
        TVerificateurRelationServicePrevisionnelMatiereMEF_Base;

protected:
    void AjouterVerificateurs() override;
};

// The service is its own top father (an unreadable one is no root).
class TVerificateurExistanceServicePrevDeRelationServicePrevisionnelMatiereMEF
    : public TVerificationArticleBrvCorrectionSuppression {
    TLX_CLASS(TVerificateurExistanceServicePrevDeRelationServicePrevisionnelMatiereMEF,
              TVerificationArticleBrvCorrectionSuppression)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                ComPtr<IErreur>& AResultat) override;
};

// The relation is not deactivated.
class TVerificateurRelationDeRelationServicePrevisionnelMatiereMEF
    : public TVerificationArticleBrvCorrectionSuppression {
    TLX_CLASS(TVerificateurRelationDeRelationServicePrevisionnelMatiereMEF,
              TVerificationArticleBrvCorrectionSuppression)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                ComPtr<IErreur>& AResultat) override;
};

// The service's forecast class holds the relation's MEF.
class TVerificateurRelationServicePrevisionnelMatiereMEFNonConforme
    : public TVerificationArticleBrvCorrectionSuppression {
    TLX_CLASS(TVerificateurRelationServicePrevisionnelMatiereMEFNonConforme,
              TVerificationArticleBrvCorrectionSuppression)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                ComPtr<IErreur>& AResultat) override;
};
