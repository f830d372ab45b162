#pragma once
// The verifier of the teachers of progressions: a link with a missing end is deleted.

#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurRelationProgressionProfesseur_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurRelationProgressionProfesseur_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurRelationProgressionProfesseur : public TVerificateurRelationProgressionProfesseur_Base {
    TLX_CLASS(TVerificateurRelationProgressionProfesseur, TVerificateurRelationProgressionProfesseur_Base)
public:
    using TVerificateurRelationProgressionProfesseur_Base::TVerificateurRelationProgressionProfesseur_Base;
};
