#pragma once
// The verifier of the punishments' postponements: their place and supervisors are reset, and a
// postponement that no punishment session names is deleted.

#include "verification/rules/VerificationArticleBrv.h"
#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurReportPunition_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurReportPunition_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurReportPunition : public TVerificateurReportPunition_Base {
    TLX_CLASS(TVerificateurReportPunition, TVerificateurReportPunition_Base)
public:
    using TVerificateurReportPunition_Base::TVerificateurReportPunition_Base;

protected:
    void AjouterVerificateurs() override;
};

// A postponement no session names is left over from a session postponed again: it would stay
// in the base through every later deletion, so it goes through its service.
class TVerificateurProgrammationDeReportPunition : public TVerificationArticleBrv {
    TLX_CLASS(TVerificateurProgrammationDeReportPunition, TVerificationArticleBrv)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
    void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
};
