#pragma once
// The verifier of the follow-up entries of internships: one of a missing internship or file
// object is deleted; a missing place, text message, internship master, person or letter
// template is forgotten.

#include "verification/rules/VerificationArticleBrv.h"
#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurSuiviStage_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurSuiviStage_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurSuiviStage : public TVerificateurSuiviStage_Base {
    TLX_CLASS(TVerificateurSuiviStage, TVerificateurSuiviStage_Base)
public:
    using TVerificateurSuiviStage_Base::TVerificateurSuiviStage_Base;

protected:
    void AjouterVerificateurs() override;
};

// The letter template: none (0), the free letter ($FFFFFFFF) or one of the table.
class TVerificateurLettreTypeDeSuiviStage : public TVerificationArticleBrvCorrectionModification {
    TLX_CLASS(TVerificateurLettreTypeDeSuiviStage, TVerificationArticleBrvCorrectionModification)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
    void CorrigerArticle(void* ARecord) override;
};
