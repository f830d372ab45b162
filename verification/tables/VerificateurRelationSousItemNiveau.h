#pragma once
// The verifier of the sub-items' levels: a link to a level or sub-item that is gone is deleted.

#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurRelationSousItemNiveau_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurRelationSousItemNiveau_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

// No rule of its own.
class TVerificateurRelationSousItemNiveau : public TVerificateurRelationSousItemNiveau_Base {
    TLX_CLASS(TVerificateurRelationSousItemNiveau, TVerificateurRelationSousItemNiveau_Base)
public:
    using TVerificateurRelationSousItemNiveau_Base::TVerificateurRelationSousItemNiveau_Base;
};
