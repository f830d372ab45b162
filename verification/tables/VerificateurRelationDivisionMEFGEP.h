#pragma once
// The verifier of the national file's division-MEF links: a link to a row that is gone is deleted.

#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurRelationDivisionMEFGEP_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurRelationDivisionMEFGEP_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

// No rule of its own.
class TVerificateurRelationDivisionMEFGEP : public TVerificateurRelationDivisionMEFGEP_Base {
    TLX_CLASS(TVerificateurRelationDivisionMEFGEP, TVerificateurRelationDivisionMEFGEP_Base)
public:
    using TVerificateurRelationDivisionMEFGEP_Base::TVerificateurRelationDivisionMEFGEP_Base;
};
