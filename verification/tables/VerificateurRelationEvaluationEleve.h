#pragma once
// The verifier of the pupils' results in evaluations: a result of an evaluation's sub-item or of
// a pupil that is gone is deleted; a level that is gone is cleared; the level given must be
// active for evaluations.

#include "verification/rules/VerificationArticleBrv.h"
#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurRelationEvaluationEleve_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurRelationEvaluationEleve_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurRelationEvaluationEleve : public TVerificateurRelationEvaluationEleve_Base {
    TLX_CLASS(TVerificateurRelationEvaluationEleve, TVerificateurRelationEvaluationEleve_Base)
public:
    using TVerificateurRelationEvaluationEleve_Base::TVerificateurRelationEvaluationEleve_Base;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurNiveauDAcquisitionDeRelationEvaluationEleve : public TVerificationArticleBrv {
    TLX_CLASS(TVerificateurNiveauDAcquisitionDeRelationEvaluationEleve, TVerificationArticleBrv)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
    void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
};
