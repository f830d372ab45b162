#pragma once
// The verifier of the teacher-subject links: a link to a row that is gone is deleted.

#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurRelationProfMatiere_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurRelationProfMatiere_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

// No rule of its own.
class TVerificateurRelationProfMatiere : public TVerificateurRelationProfMatiere_Base {
    TLX_CLASS(TVerificateurRelationProfMatiere, TVerificateurRelationProfMatiere_Base)
public:
    using TVerificateurRelationProfMatiere_Base::TVerificateurRelationProfMatiere_Base;
};
