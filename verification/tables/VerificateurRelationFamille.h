#pragma once
// The verifier of the family relations: one of a missing element, family or sub-family is
// deleted, and so is one whose family is not that of its sub-family (the sub-family's copy is
// the authority).

#include "verification/rules/VerificationArticleBrv.h"
#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurRelationFamille_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurRelationFamille_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurRelationFamille : public TVerificateurRelationFamille_Base {
    TLX_CLASS(TVerificateurRelationFamille, TVerificateurRelationFamille_Base)
public:
    using TVerificateurRelationFamille_Base::TVerificateurRelationFamille_Base;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurCoherenceFamille : public TVerificationArticleBrvCorrectionSuppression {
    TLX_CLASS(TVerificateurCoherenceFamille, TVerificationArticleBrvCorrectionSuppression)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
};
