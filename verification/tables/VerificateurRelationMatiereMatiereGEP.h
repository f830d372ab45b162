#pragma once
// The verifier of the links of subjects to the national file's subjects: a link to a row that is gone is
// deleted.

#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurRelationMatiereMatiereGEP_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurRelationMatiereMatiereGEP_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

// No rule of its own.
class TVerificateurRelationMatiereMatiereGEP : public TVerificateurRelationMatiereMatiereGEP_Base {
    TLX_CLASS(TVerificateurRelationMatiereMatiereGEP, TVerificateurRelationMatiereMatiereGEP_Base)
public:
    using TVerificateurRelationMatiereMatiereGEP_Base::TVerificateurRelationMatiereMatiereGEP_Base;
};
