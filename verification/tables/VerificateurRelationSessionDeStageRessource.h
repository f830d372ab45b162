#pragma once
// The verifier of the resources of internship sessions: a link with a missing end is deleted.

#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurRelationSessionDeStageRessource_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurRelationSessionDeStageRessource_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurRelationSessionDeStageRessource : public TVerificateurRelationSessionDeStageRessource_Base {
    TLX_CLASS(TVerificateurRelationSessionDeStageRessource, TVerificateurRelationSessionDeStageRessource_Base)
public:
    using TVerificateurRelationSessionDeStageRessource_Base::TVerificateurRelationSessionDeStageRessource_Base;
};
