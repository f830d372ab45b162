#pragma once
// The verifier of the mother-daughter links of subject-MEF relations: a link names the mother
// its daughter records, and no relation is its own daughter. Links are deleted and made again
// through the link service.

#include "verification/rules/VerificationArticleBrv.h"
#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurRelationRelationsMatiereMEF_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurRelationRelationsMatiereMEF_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurRelationRelationsMatiereMEF : public TVerificateurRelationRelationsMatiereMEF_Base {
    TLX_CLASS(TVerificateurRelationRelationsMatiereMEF, TVerificateurRelationRelationsMatiereMEF_Base)
public:
    using TVerificateurRelationRelationsMatiereMEF_Base::TVerificateurRelationRelationsMatiereMEF_Base;

protected:
    void AjouterVerificateurs() override;
};

// The link's mother exists and is the one its daughter records. A link whose mother is gone is
// replaced, on the first correction, by one to the mother the daughter records when that one
// exists; any other failure deletes the link.
class TVerificateurRelationMereDeRelationRelationsMatiereMEF_Specifique : public TVerificationArticleBrv {
    TLX_CLASS(TVerificateurRelationMereDeRelationRelationsMatiereMEF_Specifique, TVerificationArticleBrv)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                ComPtr<IErreur>& AResultat) override;
    void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                  ComPtr<IErreur>& AResultat) override;
};

class TVerificateurRelationsMereEtFilleDeRelationRelationsMatiereMEF
    : public TVerificationArticleBrvCorrectionSuppression {
    TLX_CLASS(TVerificateurRelationsMereEtFilleDeRelationRelationsMatiereMEF,
              TVerificationArticleBrvCorrectionSuppression)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                ComPtr<IErreur>& AResultat) override;
};
