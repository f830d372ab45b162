#pragma once
// The verifier of the classes' pillars: a link to a class, pillar or stage that is gone is
// deleted.

#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurRelationClassePilierDeCompetence_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurRelationClassePilierDeCompetence_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

// No rule of its own.
class TVerificateurRelationClassePilierDeCompetence : public TVerificateurRelationClassePilierDeCompetence_Base {
    TLX_CLASS(TVerificateurRelationClassePilierDeCompetence, TVerificateurRelationClassePilierDeCompetence_Base)
public:
    using TVerificateurRelationClassePilierDeCompetence_Base::TVerificateurRelationClassePilierDeCompetence_Base;
};
