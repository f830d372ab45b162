#pragma once
// The verifier of the classes' simulations: a link to a simulation or class that is gone is deleted.

#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurRelationClasseSimulation_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurRelationClasseSimulation_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

// No rule of its own.
class TVerificateurRelationClasseSimulation : public TVerificateurRelationClasseSimulation_Base {
    TLX_CLASS(TVerificateurRelationClasseSimulation, TVerificateurRelationClasseSimulation_Base)
public:
    using TVerificateurRelationClasseSimulation_Base::TVerificateurRelationClasseSimulation_Base;
};
