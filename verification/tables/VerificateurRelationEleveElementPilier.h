#pragma once
// The verifier of the pupils' results on pillar elements: a result of a pupil, element or
// pupil's pillar that is gone is deleted; a level that is gone is cleared; the level given must
// be active for items.

#include "verification/rules/VerificationArticleBrv.h"
#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurRelationEleveElementPilier_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurRelationEleveElementPilier_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurRelationEleveElementPilier : public TVerificateurRelationEleveElementPilier_Base {
    TLX_CLASS(TVerificateurRelationEleveElementPilier, TVerificateurRelationEleveElementPilier_Base)
public:
    using TVerificateurRelationEleveElementPilier_Base::TVerificateurRelationEleveElementPilier_Base;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurNiveauDAcquisitionDeRelationEleveElementPilier : public TVerificationArticleBrv {
    TLX_CLASS(TVerificateurNiveauDAcquisitionDeRelationEleveElementPilier, TVerificationArticleBrv)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
    void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
};
