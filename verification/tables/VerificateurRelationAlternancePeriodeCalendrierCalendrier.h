#pragma once
// The verifier of the alternations' links between periods and calendars: a link to a row that is
// gone is deleted, and every period-calendar pair a link uses is also linked through the empty
// alternation.

#include "verification/rules/VerificationArticleBrv.h"
#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurRelationAlternancePeriodeCalendrierCalendrier_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurRelationAlternancePeriodeCalendrierCalendrier_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurRelationAlternancePeriodeCalendrierCalendrier : public TVerificateurRelationAlternancePeriodeCalendrierCalendrier_Base {
    TLX_CLASS(TVerificateurRelationAlternancePeriodeCalendrierCalendrier, TVerificateurRelationAlternancePeriodeCalendrierCalendrier_Base)
public:
    using TVerificateurRelationAlternancePeriodeCalendrierCalendrier_Base::TVerificateurRelationAlternancePeriodeCalendrierCalendrier_Base;

protected:
    void AjouterVerificateurs() override;
};

// The missing link through the empty alternation is made once; a link still failing is deleted.
class TVerificateurQueLaPeriodeEtLeCalendrierSontAussiLiesParLAlternanceParDefaut : public TVerificationArticleBrv {
    TLX_CLASS(TVerificateurQueLaPeriodeEtLeCalendrierSontAussiLiesParLAlternanceParDefaut, TVerificationArticleBrv)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
    void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
};
