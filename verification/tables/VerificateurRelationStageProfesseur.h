#pragma once
// The verifier of the teachers of internships: a link with a missing end is deleted.

#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurRelationStageProfesseur_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurRelationStageProfesseur_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurRelationStageProfesseur : public TVerificateurRelationStageProfesseur_Base {
    TLX_CLASS(TVerificateurRelationStageProfesseur, TVerificateurRelationStageProfesseur_Base)
public:
    using TVerificateurRelationStageProfesseur_Base::TVerificateurRelationStageProfesseur_Base;
};
