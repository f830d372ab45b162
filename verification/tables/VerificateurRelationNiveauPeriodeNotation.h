#pragma once
// The verifier of the levels' marking periods: a link to a level or period that is gone is
// deleted.

#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurRelationNiveauPeriodeNotation_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurRelationNiveauPeriodeNotation_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

// No rule of its own.
class TVerificateurRelationNiveauPeriodeNotation : public TVerificateurRelationNiveauPeriodeNotation_Base {
    TLX_CLASS(TVerificateurRelationNiveauPeriodeNotation, TVerificateurRelationNiveauPeriodeNotation_Base)
public:
    using TVerificateurRelationNiveauPeriodeNotation_Base::TVerificateurRelationNiveauPeriodeNotation_Base;
};
