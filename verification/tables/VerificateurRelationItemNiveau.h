#pragma once
// The verifier of the items' levels: a link to a level, item or language subject that is gone
// is deleted.

#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurRelationItemNiveau_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurRelationItemNiveau_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

// No rule of its own.
class TVerificateurRelationItemNiveau : public TVerificateurRelationItemNiveau_Base {
    TLX_CLASS(TVerificateurRelationItemNiveau, TVerificateurRelationItemNiveau_Base)
public:
    using TVerificateurRelationItemNiveau_Base::TVerificateurRelationItemNiveau_Base;
};
