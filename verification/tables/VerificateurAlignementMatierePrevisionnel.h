#pragma once
// The verifier of the subjects of next year's forecast alignments: one that no forecast service
// takes part in is deleted; one without a forecast teacher gets one, made by the forecast
// teachers' service, and is deleted when that does not help.

#include "declarations/forecast/ServicesPrevisions.h"
#include "verification/correcteurs/CorrecteurSuppressionParService.h"
#include "verification/rules/VerificationArticleBrv.h"
#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurAlignementMatierePrevisionnel_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurAlignementMatierePrevisionnel_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurAlignementMatierePrevisionnel : public TVerificateurAlignementMatierePrevisionnel_Base {
    TLX_CLASS(TVerificateurAlignementMatierePrevisionnel, TVerificateurAlignementMatierePrevisionnel_Base)
public:
    using TVerificateurAlignementMatierePrevisionnel_Base::TVerificateurAlignementMatierePrevisionnel_Base;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurUtilisationServicePrevDAlignementMatierePrevisionnel : public TVerificationArticleBrvCorrectionSuppression {
    TLX_CLASS(TVerificateurUtilisationServicePrevDAlignementMatierePrevisionnel, TVerificationArticleBrvCorrectionSuppression)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
    // Through the subject alignments' service: its forecast teachers still point to it.
    void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
};

class TVerificateurExistanceProfesseurPrevDAlignementMatierePrevisionnel : public TVerificationArticleBrv {
    TLX_CLASS(TVerificateurExistanceProfesseurPrevDAlignementMatierePrevisionnel, TVerificationArticleBrv)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
    void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
};

// Deleted through its service, which takes the rows that name it along.
TLX_CORRECTEUR_SUPPRESSION_PAR_SERVICE(TCorrecteurSuppressionDeAlignementMatierePrevisionnel, IServiceAlignementMatierePrevisionnel)
