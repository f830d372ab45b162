#pragma once
// The verifier of the pupils' subject groups: a link to a row that is gone is deleted, and of
// two links of one pupil to one subject the first is deleted.

#include "verification/rules/VerificationArticleBrv.h"
#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurRelationMetaMatiereEleve_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurRelationMetaMatiereEleve_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurRelationMetaMatiereEleve : public TVerificateurRelationMetaMatiereEleve_Base {
    TLX_CLASS(TVerificateurRelationMetaMatiereEleve, TVerificateurRelationMetaMatiereEleve_Base)
public:
    using TVerificateurRelationMetaMatiereEleve_Base::TVerificateurRelationMetaMatiereEleve_Base;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurCoherenceDesRelations : public TVerificationArticleBrvCorrectionSuppression {
    TLX_CLASS(TVerificateurCoherenceDesRelations, TVerificationArticleBrvCorrectionSuppression)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
};
