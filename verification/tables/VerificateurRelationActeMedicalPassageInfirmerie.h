#pragma once
// The verifier of the medical acts of infirmary visits: deleted with the visit or the act.

#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurRelationActeMedicalPassageInfirmerie_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurRelationActeMedicalPassageInfirmerie_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurRelationActeMedicalPassageInfirmerie : public TVerificateurRelationActeMedicalPassageInfirmerie_Base {
    TLX_CLASS(TVerificateurRelationActeMedicalPassageInfirmerie, TVerificateurRelationActeMedicalPassageInfirmerie_Base)
public:
    using TVerificateurRelationActeMedicalPassageInfirmerie_Base::TVerificateurRelationActeMedicalPassageInfirmerie_Base;
};
