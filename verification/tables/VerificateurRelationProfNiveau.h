#pragma once
// The verifier of the teacher-level links: a link to a row that is gone is deleted.

#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurRelationProfNiveau_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurRelationProfNiveau_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

// No rule of its own.
class TVerificateurRelationProfNiveau : public TVerificateurRelationProfNiveau_Base {
    TLX_CLASS(TVerificateurRelationProfNiveau, TVerificateurRelationProfNiveau_Base)
public:
    using TVerificateurRelationProfNiveau_Base::TVerificateurRelationProfNiveau_Base;
};
