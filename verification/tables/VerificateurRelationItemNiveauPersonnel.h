#pragma once
// The verifier of the staff assessing an item on a level: a link to a staff member, item link
// or class that is gone is deleted.

#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurRelationItemNiveauPersonnel_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurRelationItemNiveauPersonnel_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

// No rule of its own.
class TVerificateurRelationItemNiveauPersonnel : public TVerificateurRelationItemNiveauPersonnel_Base {
    TLX_CLASS(TVerificateurRelationItemNiveauPersonnel, TVerificateurRelationItemNiveauPersonnel_Base)
public:
    using TVerificateurRelationItemNiveauPersonnel_Base::TVerificateurRelationItemNiveauPersonnel_Base;
};
