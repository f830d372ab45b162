#pragma once
// The verifier of the links between normal and substitute courses: a link to a course that is
// gone, or whose normal course is not placed on its weeks, or whose substitute is no
// substitution, is deleted.

#include "verification/rules/VerificationArticleBrv.h"
#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurRelationCoursSubstitut_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurRelationCoursSubstitut_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurRelationCoursSubstitut : public TVerificateurRelationCoursSubstitut_Base {
    TLX_CLASS(TVerificateurRelationCoursSubstitut, TVerificateurRelationCoursSubstitut_Base)
public:
    using TVerificateurRelationCoursSubstitut_Base::TVerificateurRelationCoursSubstitut_Base;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurAnnulationCoursNormalDeRelationCoursSubstitut : public TVerificationArticleBrvCorrectionSuppression {
    TLX_CLASS(TVerificateurAnnulationCoursNormalDeRelationCoursSubstitut, TVerificationArticleBrvCorrectionSuppression)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
};

class TVerificateurStatutCoursSubstitutDeRelationCoursSubstitut : public TVerificationArticleBrvCorrectionSuppression {
    TLX_CLASS(TVerificateurStatutCoursSubstitutDeRelationCoursSubstitut, TVerificationArticleBrvCorrectionSuppression)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
};
