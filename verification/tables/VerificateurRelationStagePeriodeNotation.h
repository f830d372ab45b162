#pragma once
// The verifier of the marking periods of internships: a link with a missing end is deleted.

#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurRelationStagePeriodeNotation_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurRelationStagePeriodeNotation_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurRelationStagePeriodeNotation : public TVerificateurRelationStagePeriodeNotation_Base {
    TLX_CLASS(TVerificateurRelationStagePeriodeNotation, TVerificateurRelationStagePeriodeNotation_Base)
public:
    using TVerificateurRelationStagePeriodeNotation_Base::TVerificateurRelationStagePeriodeNotation_Base;
};
