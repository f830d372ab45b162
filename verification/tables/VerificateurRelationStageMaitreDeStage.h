#pragma once
// The verifier of the tutors of internships: a link with a missing end is deleted.

#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurRelationStageMaitreDeStage_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurRelationStageMaitreDeStage_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurRelationStageMaitreDeStage : public TVerificateurRelationStageMaitreDeStage_Base {
    TLX_CLASS(TVerificateurRelationStageMaitreDeStage, TVerificateurRelationStageMaitreDeStage_Base)
public:
    using TVerificateurRelationStageMaitreDeStage_Base::TVerificateurRelationStageMaitreDeStage_Base;
};
