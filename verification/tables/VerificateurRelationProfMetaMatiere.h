#pragma once
// The verifier of the subject groups teachers teach at a level: a link to a missing row, or one
// the teacher has no teaching service for, is deleted.

#include "verification/rules/VerificationArticleBrv.h"
#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurRelationProfMetaMatiere_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurRelationProfMetaMatiere_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurRelationProfMetaMatiere : public TVerificateurRelationProfMetaMatiere_Base {
    TLX_CLASS(TVerificateurRelationProfMetaMatiere, TVerificateurRelationProfMetaMatiere_Base)
public:
    using TVerificateurRelationProfMetaMatiere_Base::TVerificateurRelationProfMetaMatiere_Base;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurLiaisonServiceDeRelationProfMetaMatiere
    : public TVerificationArticleBrvCorrectionSuppression {
    TLX_CLASS(TVerificateurLiaisonServiceDeRelationProfMetaMatiere,
              TVerificationArticleBrvCorrectionSuppression)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                ComPtr<IErreur>& AResultat) override;
};
