#pragma once
// The verifier of the study codes (MEF) of the classes: a link to a row that is gone is deleted.

#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurRelationClasseMEF_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurRelationClasseMEF_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

// No rule of its own.
class TVerificateurRelationClasseMEF : public TVerificateurRelationClasseMEF_Base {
    TLX_CLASS(TVerificateurRelationClasseMEF, TVerificateurRelationClasseMEF_Base)
public:
    using TVerificateurRelationClasseMEF_Base::TVerificateurRelationClasseMEF_Base;
};
