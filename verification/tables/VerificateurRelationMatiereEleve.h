#pragma once
// The verifier of the pupils' subjects: a link to a subject or pupil that is gone is deleted.

#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurRelationMatiereEleve_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurRelationMatiereEleve_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

// No rule of its own.
class TVerificateurRelationMatiereEleve : public TVerificateurRelationMatiereEleve_Base {
    TLX_CLASS(TVerificateurRelationMatiereEleve, TVerificateurRelationMatiereEleve_Base)
public:
    using TVerificateurRelationMatiereEleve_Base::TVerificateurRelationMatiereEleve_Base;
};
