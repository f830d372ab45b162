#pragma once
// The verifier of the boarding absences: deleted with their pupil (reason, letter and SMS
// templates forgotten); every one has its follow-up.

#include "verification/rules/VerificationSuiviDAbsence.h"
#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurAbsenceInternat_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurAbsenceInternat_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurAbsenceInternat : public TVerificateurAbsenceInternat_Base {
    TLX_CLASS(TVerificateurAbsenceInternat, TVerificateurAbsenceInternat_Base)
public:
    using TVerificateurAbsenceInternat_Base::TVerificateurAbsenceInternat_Base;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurSuivisDAbsenceInternat : public TVerificationSuiviDAbsence {
    TLX_CLASS(TVerificateurSuivisDAbsenceInternat, TVerificationSuiviDAbsence)
public:
    TVerificateurSuivisDAbsenceInternat()
        : TVerificationSuiviDAbsence(GAR_AbsenceInternat, u"Suivi AbsenceInternat manquant") {}
};
