#pragma once
// The verifier of the pupils' results on competences: a result of a pupil, competence or pupil's
// pillar that is gone is deleted; a level that is gone is cleared, an assessor that is gone
// cleared with its kind; the level given must be active for items.

#include "verification/rules/VerificationArticleBrv.h"
#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurRelationEleveCompetence_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurRelationEleveCompetence_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurRelationEleveCompetence : public TVerificateurRelationEleveCompetence_Base {
    TLX_CLASS(TVerificateurRelationEleveCompetence, TVerificateurRelationEleveCompetence_Base)
public:
    using TVerificateurRelationEleveCompetence_Base::TVerificateurRelationEleveCompetence_Base;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurNiveauDAcquisitionDeRelationEleveCompetence : public TVerificationArticleBrv {
    TLX_CLASS(TVerificateurNiveauDAcquisitionDeRelationEleveCompetence, TVerificationArticleBrv)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
    void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
};
