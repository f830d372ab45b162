#pragma once
// The verifier of the follow-ups of absences and lateness: one of a missing absence is deleted; a missing letter, text message, medium or staff member is forgotten.

#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurSuiviAbsenceRetard_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurSuiviAbsenceRetard_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurSuiviAbsenceRetard : public TVerificateurSuiviAbsenceRetard_Base {
    TLX_CLASS(TVerificateurSuiviAbsenceRetard, TVerificateurSuiviAbsenceRetard_Base)
public:
    using TVerificateurSuiviAbsenceRetard_Base::TVerificateurSuiviAbsenceRetard_Base;
};
