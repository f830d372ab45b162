#pragma once
// The verifier of the calendar periods: a period (but the whole year) in no calendar, or holding
// weeks outside the school year, is deleted.

#include "verification/rules/VerificationArticleBrv.h"
#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurPeriodeCalendrier_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurPeriodeCalendrier_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurPeriodeCalendrier : public TVerificateurPeriodeCalendrier_Base {
    TLX_CLASS(TVerificateurPeriodeCalendrier, TVerificateurPeriodeCalendrier_Base)
public:
    using TVerificateurPeriodeCalendrier_Base::TVerificateurPeriodeCalendrier_Base;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurQueLaPeriodeCalendrierEstDansAuMoinsUnCalendrier : public TVerificationArticleBrvCorrectionSuppression {
    TLX_CLASS(TVerificateurQueLaPeriodeCalendrierEstDansAuMoinsUnCalendrier, TVerificationArticleBrvCorrectionSuppression)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
};

class TVerificateurQueLeDomainePeriodeCalendrierEstDansLAnneeScolaire : public TVerificationArticleBrvCorrectionSuppression {
    TLX_CLASS(TVerificateurQueLeDomainePeriodeCalendrierEstDansLAnneeScolaire, TVerificationArticleBrvCorrectionSuppression)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
};
