#pragma once
// The verifier of the pupil-guardian links: a link to a pupil or guardian that is gone is deleted.

#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurRelationEleveResponsable_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurRelationEleveResponsable_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

// No rule of its own.
class TVerificateurRelationEleveResponsable : public TVerificateurRelationEleveResponsable_Base {
    TLX_CLASS(TVerificateurRelationEleveResponsable, TVerificateurRelationEleveResponsable_Base)
public:
    using TVerificateurRelationEleveResponsable_Base::TVerificateurRelationEleveResponsable_Base;
};
