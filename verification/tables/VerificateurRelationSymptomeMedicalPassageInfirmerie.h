#pragma once
// The verifier of the symptoms of infirmary visits: deleted with the visit or the symptom.

#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurRelationSymptomeMedicalPassageInfirmerie_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurRelationSymptomeMedicalPassageInfirmerie_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurRelationSymptomeMedicalPassageInfirmerie : public TVerificateurRelationSymptomeMedicalPassageInfirmerie_Base {
    TLX_CLASS(TVerificateurRelationSymptomeMedicalPassageInfirmerie, TVerificateurRelationSymptomeMedicalPassageInfirmerie_Base)
public:
    using TVerificateurRelationSymptomeMedicalPassageInfirmerie_Base::TVerificateurRelationSymptomeMedicalPassageInfirmerie_Base;
};
