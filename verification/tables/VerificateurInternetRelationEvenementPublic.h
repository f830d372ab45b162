#pragma once
// The verifier of the audiences of the agenda's events: a link whose event or audience member is
// gone is deleted. SupprimerArticlesFantomes runs the two existence rules alone.

#include "verification/rules/VerificationArticleBrv.h"
#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurInternetRelationEvenementPublic_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurInternetRelationEvenementPublic_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurInternetRelationEvenementPublic : public TVerificateurInternetRelationEvenementPublic_Base {
    TLX_CLASS(TVerificateurInternetRelationEvenementPublic, TVerificateurInternetRelationEvenementPublic_Base)
public:
    using TVerificateurInternetRelationEvenementPublic_Base::TVerificateurInternetRelationEvenementPublic_Base;

    // The event rule, then the audience rule, with correction on the base's table; the report
    // goes under "RÉSUMÉ CORRECTIONS".
    static void SupprimerArticlesFantomes(TBaseXi* ABaseXi, ComPtr<IErreur>& AErreurMere);
};

class TVerificateurInternetEvenementDInternetRelationEvenementPublic_ : public TVerificationArticleBrvCorrectionSuppression {
    TLX_CLASS(TVerificateurInternetEvenementDInternetRelationEvenementPublic_, TVerificationArticleBrvCorrectionSuppression)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
};

// Classes, groups, teachers, inspectors and staff only: links to parents, pupils, internship
// tutors and any other kind pass.
class TVerificateurPublicDInternetRelationEvenementPublic_ : public TVerificationArticleBrvCorrectionSuppression {
    TLX_CLASS(TVerificateurPublicDInternetRelationEvenementPublic_, TVerificationArticleBrvCorrectionSuppression)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
};
