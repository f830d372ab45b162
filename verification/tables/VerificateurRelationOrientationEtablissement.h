#pragma once
// The verifier of the establishments of orientations: a link with a missing end is deleted.

#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurRelationOrientationEtablissement_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurRelationOrientationEtablissement_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurRelationOrientationEtablissement : public TVerificateurRelationOrientationEtablissement_Base {
    TLX_CLASS(TVerificateurRelationOrientationEtablissement, TVerificateurRelationOrientationEtablissement_Base)
public:
    using TVerificateurRelationOrientationEtablissement_Base::TVerificateurRelationOrientationEtablissement_Base;
};
