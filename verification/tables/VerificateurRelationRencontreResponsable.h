#pragma once
// The verifier of the meetings' guardians: a link to a meeting or guardian that is gone is deleted.

#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurRelationRencontreResponsable_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurRelationRencontreResponsable_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

// No rule of its own.
class TVerificateurRelationRencontreResponsable : public TVerificateurRelationRencontreResponsable_Base {
    TLX_CLASS(TVerificateurRelationRencontreResponsable, TVerificateurRelationRencontreResponsable_Base)
public:
    using TVerificateurRelationRencontreResponsable_Base::TVerificateurRelationRencontreResponsable_Base;
};
