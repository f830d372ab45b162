#pragma once
// The verifier of the teacher-activity links: a link to a row that is gone is deleted.

#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurRelationProfAHE_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurRelationProfAHE_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

// No rule of its own.
class TVerificateurRelationProfAHE : public TVerificateurRelationProfAHE_Base {
    TLX_CLASS(TVerificateurRelationProfAHE, TVerificateurRelationProfAHE_Base)
public:
    using TVerificateurRelationProfAHE_Base::TVerificateurRelationProfAHE_Base;
};
