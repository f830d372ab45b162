#pragma once
// The verifier of the stages' pillars: a link to a stage or pillar that is gone is deleted.

#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurRelationPalierPilierDeCompetence_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurRelationPalierPilierDeCompetence_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

// No rule of its own.
class TVerificateurRelationPalierPilierDeCompetence : public TVerificateurRelationPalierPilierDeCompetence_Base {
    TLX_CLASS(TVerificateurRelationPalierPilierDeCompetence, TVerificateurRelationPalierPilierDeCompetence_Base)
public:
    using TVerificateurRelationPalierPilierDeCompetence_Base::TVerificateurRelationPalierPilierDeCompetence_Base;
};
