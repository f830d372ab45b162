#pragma once
// The verifier of the meal absences: deleted with their pupil (letter and SMS templates
// forgotten); one validated for either meal has its follow-up.

#include "verification/rules/VerificationSuiviDAbsence.h"
#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurAbsenceRepas_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurAbsenceRepas_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurAbsenceRepas : public TVerificateurAbsenceRepas_Base {
    TLX_CLASS(TVerificateurAbsenceRepas, TVerificateurAbsenceRepas_Base)
public:
    using TVerificateurAbsenceRepas_Base::TVerificateurAbsenceRepas_Base;

protected:
    void AjouterVerificateurs() override;
};

// Only a validated meal absence is followed up: a planned or an effective one is not yet.
class TVerificateurSuivisDAbsenceRepas : public TVerificationSuiviDAbsence {
    TLX_CLASS(TVerificateurSuivisDAbsenceRepas, TVerificationSuiviDAbsence)
public:
    TVerificateurSuivisDAbsenceRepas() : TVerificationSuiviDAbsence(GAR_AbsenceRepas, u"Suivi AbsenceRepas manquant") {}

protected:
    bool SuiviAttendu(uint32_t ANumeroArticle) const override;
};
