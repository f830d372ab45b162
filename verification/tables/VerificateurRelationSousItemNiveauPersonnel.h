#pragma once
// The verifier of the staff assessing a sub-item on a level: a link to a staff member, sub-item
// link or class that is gone is deleted.

#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurRelationSousItemNiveauPersonnel_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurRelationSousItemNiveauPersonnel_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

// No rule of its own.
class TVerificateurRelationSousItemNiveauPersonnel : public TVerificateurRelationSousItemNiveauPersonnel_Base {
    TLX_CLASS(TVerificateurRelationSousItemNiveauPersonnel, TVerificateurRelationSousItemNiveauPersonnel_Base)
public:
    using TVerificateurRelationSousItemNiveauPersonnel_Base::TVerificateurRelationSousItemNiveauPersonnel_Base;
};
