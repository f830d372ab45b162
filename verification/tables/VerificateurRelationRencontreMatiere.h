#pragma once
// The verifier of the meetings' subjects: a link to a meeting or subject that is gone is deleted.

#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurRelationRencontreMatiere_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurRelationRencontreMatiere_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

// No rule of its own.
class TVerificateurRelationRencontreMatiere : public TVerificateurRelationRencontreMatiere_Base {
    TLX_CLASS(TVerificateurRelationRencontreMatiere, TVerificateurRelationRencontreMatiere_Base)
public:
    using TVerificateurRelationRencontreMatiere_Base::TVerificateurRelationRencontreMatiere_Base;
};
