#pragma once
// The verifier of the pupils' marking periods: a link to a period, pupil or mention that is
// gone is deleted.

#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurRelationPeriodeNotationEleve_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurRelationPeriodeNotationEleve_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

// No rule of its own.
class TVerificateurRelationPeriodeNotationEleve : public TVerificateurRelationPeriodeNotationEleve_Base {
    TLX_CLASS(TVerificateurRelationPeriodeNotationEleve, TVerificateurRelationPeriodeNotationEleve_Base)
public:
    using TVerificateurRelationPeriodeNotationEleve_Base::TVerificateurRelationPeriodeNotationEleve_Base;
};
