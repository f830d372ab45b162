#pragma once
// The verifier of the pupils' results on sub-items: a result of a pupil, sub-item or pupil's
// pillar that is gone is deleted; a level that is gone is cleared, an assessor that is gone
// cleared with its kind; the level given must be active for items.

#include "verification/rules/VerificationArticleBrv.h"
#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurRelationEleveSousItem_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurRelationEleveSousItem_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurRelationEleveSousItem : public TVerificateurRelationEleveSousItem_Base {
    TLX_CLASS(TVerificateurRelationEleveSousItem, TVerificateurRelationEleveSousItem_Base)
public:
    using TVerificateurRelationEleveSousItem_Base::TVerificateurRelationEleveSousItem_Base;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurNiveauDAcquisitionDeRelationEleveSousItem : public TVerificationArticleBrv {
    TLX_CLASS(TVerificateurNiveauDAcquisitionDeRelationEleveSousItem, TVerificationArticleBrv)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
    void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
};
