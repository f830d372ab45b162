#pragma once
// The verifier of the labels courses carry by week: a label belongs to a week in which its course
// is touched (cancelled, moved...) or, for a substitute, to one of its own weeks unless the
// substitute is an exceptional course; other labels are deleted.

#include "verification/tables/VerificateurTableBrv.h"
#include "verification/rules/VerificationArticleBrv.h"

class TVerificateurRelationCoursEtiquette_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurRelationCoursEtiquette_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;
    void AjouterVerificateurs() override;
};

class TVerificateurRelationCoursEtiquette : public TVerificateurRelationCoursEtiquette_Base {
    TLX_CLASS(TVerificateurRelationCoursEtiquette, TVerificateurRelationCoursEtiquette_Base)
public:
    using TVerificateurRelationCoursEtiquette_Base::TVerificateurRelationCoursEtiquette_Base;
    void AjouterVerificateurs() override;

    // Runs the week rule alone, with correction; the report goes under AErreurMere.
    static void VerifierSemaineDeRelationCoursEtiquette(TBaseXi* ABaseXi, ComPtr<IErreur>& AErreurMere);
};

class TVerificateurSemaineDeRelationCoursEtiquette : public TVerificationArticleBrvCorrectionSuppression {
    TLX_CLASS(TVerificateurSemaineDeRelationCoursEtiquette, TVerificationArticleBrvCorrectionSuppression)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                ComPtr<IErreur>& AResultat) override;
};
