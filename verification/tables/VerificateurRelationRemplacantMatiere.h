#pragma once
// The verifier of the substitutes' subjects: a link to a row that is gone is deleted.

#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurRelationRemplacantMatiere_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurRelationRemplacantMatiere_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

// No rule of its own.
class TVerificateurRelationRemplacantMatiere : public TVerificateurRelationRemplacantMatiere_Base {
    TLX_CLASS(TVerificateurRelationRemplacantMatiere, TVerificateurRelationRemplacantMatiere_Base)
public:
    using TVerificateurRelationRemplacantMatiere_Base::TVerificateurRelationRemplacantMatiere_Base;
};
