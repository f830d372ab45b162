#pragma once
// The verifier of the audiences of the information items: a link whose item or audience member
// is gone is deleted. SupprimerArticlesFantomes runs the two existence rules alone.

#include "verification/rules/VerificationArticleBrv.h"
#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurInternetRelationActualitePublic_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurInternetRelationActualitePublic_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurInternetRelationActualitePublic : public TVerificateurInternetRelationActualitePublic_Base {
    TLX_CLASS(TVerificateurInternetRelationActualitePublic, TVerificateurInternetRelationActualitePublic_Base)
public:
    using TVerificateurInternetRelationActualitePublic_Base::TVerificateurInternetRelationActualitePublic_Base;

    // The item rule, then the audience rule, with correction on the base's table; the report
    // goes under "RÉSUMÉ CORRECTIONS".
    static void SupprimerArticlesFantomes(TBaseXi* ABaseXi, ComPtr<IErreur>& AErreurMere);
};

class TVerificateurInternetActualiteDInternetRelationActualitePublic_ : public TVerificationArticleBrvCorrectionSuppression {
    TLX_CLASS(TVerificateurInternetActualiteDInternetRelationActualitePublic_, TVerificationArticleBrvCorrectionSuppression)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
};

// Every kind of audience is checked; a kind the base files no table under designates nothing.
class TVerificateurPublicDInternetRelationActualitePublic_ : public TVerificationArticleBrvCorrectionSuppression {
    TLX_CLASS(TVerificateurPublicDInternetRelationActualitePublic_, TVerificationArticleBrvCorrectionSuppression)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
};
