#pragma once
// The verifier of the pairs of incompatible teachers: a pair naming a teacher that is gone is deleted.

#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurRelationProfsIncompatibles_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurRelationProfsIncompatibles_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

// No rule of its own.
class TVerificateurRelationProfsIncompatibles : public TVerificateurRelationProfsIncompatibles_Base {
    TLX_CLASS(TVerificateurRelationProfsIncompatibles, TVerificateurRelationProfsIncompatibles_Base)
public:
    using TVerificateurRelationProfsIncompatibles_Base::TVerificateurRelationProfsIncompatibles_Base;
};
