#pragma once
// The verifier of the lateness: deleted with their pupil (reason, templates, teacher and
// punishment reset); every lateness has its follow-up, created through the follow-up service.
// A lateness is deleted through its service: its follow-ups, file elements and summons events
// name it and would keep the table from deleting it alone.

#include "declarations/studentlife/ServicesAbsencesPunitions.h"
#include "verification/correcteurs/CorrecteurSuppressionParService.h"
#include "verification/rules/VerificationArticleBrv.h"
#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurRetard_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurRetard_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurRetard : public TVerificateurRetard_Base {
    TLX_CLASS(TVerificateurRetard, TVerificateurRetard_Base)
public:
    using TVerificateurRetard_Base::TVerificateurRetard_Base;

protected:
    void AjouterVerificateurs() override;
};

TLX_CORRECTEUR_SUPPRESSION_PAR_SERVICE(TCorrecteurSuppressionDeRetard, IServiceRetard)

class TVerificateurSuivisDeRetard : public TVerificationArticleBrv {
    TLX_CLASS(TVerificateurSuivisDeRetard, TVerificationArticleBrv)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
    void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
};
