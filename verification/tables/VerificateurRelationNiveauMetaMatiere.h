#pragma once
// The verifier of the levels of subject groups: a link to a missing row, to the level without a
// label, or of a level and subject group no teaching service has, is deleted.

#include "verification/rules/VerificationArticleBrv.h"
#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurRelationNiveauMetaMatiere_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurRelationNiveauMetaMatiere_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurRelationNiveauMetaMatiere : public TVerificateurRelationNiveauMetaMatiere_Base {
    TLX_CLASS(TVerificateurRelationNiveauMetaMatiere, TVerificateurRelationNiveauMetaMatiere_Base)
public:
    using TVerificateurRelationNiveauMetaMatiere_Base::TVerificateurRelationNiveauMetaMatiere_Base;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurNiveauRelationNiveauMetaMatiere : public TVerificationArticleBrvCorrectionSuppression {
    TLX_CLASS(TVerificateurNiveauRelationNiveauMetaMatiere, TVerificationArticleBrvCorrectionSuppression)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                ComPtr<IErreur>& AResultat) override;
};

class TVerificateurLiaisonServiceDeRelationNiveauMetaMatiere
    : public TVerificationArticleBrvCorrectionSuppression {
    TLX_CLASS(TVerificateurLiaisonServiceDeRelationNiveauMetaMatiere,
              TVerificationArticleBrvCorrectionSuppression)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                ComPtr<IErreur>& AResultat) override;
};
