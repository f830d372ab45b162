#pragma once
// The verifier of the pupils' absence reasons: their letter and SMS templates are reset.

#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurMotifAbsenceEleve_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurMotifAbsenceEleve_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurMotifAbsenceEleve : public TVerificateurMotifAbsenceEleve_Base {
    TLX_CLASS(TVerificateurMotifAbsenceEleve, TVerificateurMotifAbsenceEleve_Base)
public:
    using TVerificateurMotifAbsenceEleve_Base::TVerificateurMotifAbsenceEleve_Base;
};
