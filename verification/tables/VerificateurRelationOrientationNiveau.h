#pragma once
// The verifier of the levels of orientations: a link with a missing end is deleted; a missing nature is forgotten.

#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurRelationOrientationNiveau_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurRelationOrientationNiveau_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurRelationOrientationNiveau : public TVerificateurRelationOrientationNiveau_Base {
    TLX_CLASS(TVerificateurRelationOrientationNiveau, TVerificateurRelationOrientationNiveau_Base)
public:
    using TVerificateurRelationOrientationNiveau_Base::TVerificateurRelationOrientationNiveau_Base;
};
