#pragma once
// The verifier of the national files' group-division links: a link to a division that is gone is
// deleted, and so is one whose group (a national-file group or division, by its kind) is gone.

#include "verification/rules/VerificationArticleBrv.h"
#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurRelationGroupeDivisionGEP_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurRelationGroupeDivisionGEP_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurRelationGroupeDivisionGEP : public TVerificateurRelationGroupeDivisionGEP_Base {
    TLX_CLASS(TVerificateurRelationGroupeDivisionGEP, TVerificateurRelationGroupeDivisionGEP_Base)
public:
    using TVerificateurRelationGroupeDivisionGEP_Base::TVerificateurRelationGroupeDivisionGEP_Base;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurGroupeGEPDeRelationGroupeDivisionGEP : public TVerificationArticleBrvCorrectionSuppression {
    TLX_CLASS(TVerificateurGroupeGEPDeRelationGroupeDivisionGEP, TVerificationArticleBrvCorrectionSuppression)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
};
