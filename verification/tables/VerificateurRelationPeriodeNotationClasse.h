#pragma once
// The verifier of the classes' marking periods: a link to a class or period that is gone is
// deleted; one whose report-card layout is gone takes the predefined "Standard" layout.

#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurRelationPeriodeNotationClasse_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurRelationPeriodeNotationClasse_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

// No rule of its own.
class TVerificateurRelationPeriodeNotationClasse : public TVerificateurRelationPeriodeNotationClasse_Base {
    TLX_CLASS(TVerificateurRelationPeriodeNotationClasse, TVerificateurRelationPeriodeNotationClasse_Base)
public:
    using TVerificateurRelationPeriodeNotationClasse_Base::TVerificateurRelationPeriodeNotationClasse_Base;
};
