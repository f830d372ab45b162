#pragma once
// The verifier of the subjects of the classes: a link to a row that is gone is deleted.

#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurRelationClasseMatiere_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurRelationClasseMatiere_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

// No rule of its own.
class TVerificateurRelationClasseMatiere : public TVerificateurRelationClasseMatiere_Base {
    TLX_CLASS(TVerificateurRelationClasseMatiere, TVerificateurRelationClasseMatiere_Base)
public:
    using TVerificateurRelationClasseMatiere_Base::TVerificateurRelationClasseMatiere_Base;
};
