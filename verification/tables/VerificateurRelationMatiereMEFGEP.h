#pragma once
// The verifier of the national file's subject-MEF links: a link to a row that is gone is deleted.

#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurRelationMatiereMEFGEP_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurRelationMatiereMEFGEP_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

// No rule of its own.
class TVerificateurRelationMatiereMEFGEP : public TVerificateurRelationMatiereMEFGEP_Base {
    TLX_CLASS(TVerificateurRelationMatiereMEFGEP, TVerificateurRelationMatiereMEFGEP_Base)
public:
    using TVerificateurRelationMatiereMEFGEP_Base::TVerificateurRelationMatiereMEFGEP_Base;
};
