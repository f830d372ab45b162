#pragma once
// The verifier of the disciplines of national forecast structures: a link of a structure that is gone is
// deleted, a discipline that is gone becomes none.

#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurRelationDisciplineStructurePRV_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurRelationDisciplineStructurePRV_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

// No rule of its own.
class TVerificateurRelationDisciplineStructurePRV : public TVerificateurRelationDisciplineStructurePRV_Base {
    TLX_CLASS(TVerificateurRelationDisciplineStructurePRV, TVerificateurRelationDisciplineStructurePRV_Base)
public:
    using TVerificateurRelationDisciplineStructurePRV_Base::TVerificateurRelationDisciplineStructurePRV_Base;
};
