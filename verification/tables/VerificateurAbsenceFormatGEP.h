#pragma once
// The verifier of the absences read from the national files: deleted with their pupil, the reason forgotten.

#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurAbsenceFormatGEP_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurAbsenceFormatGEP_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurAbsenceFormatGEP : public TVerificateurAbsenceFormatGEP_Base {
    TLX_CLASS(TVerificateurAbsenceFormatGEP, TVerificateurAbsenceFormatGEP_Base)
public:
    using TVerificateurAbsenceFormatGEP_Base::TVerificateurAbsenceFormatGEP_Base;
};
