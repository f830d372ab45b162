#pragma once
// The verifier of the meta-subjects: a competence pillar that is gone is cleared.

#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurMetaMatiere_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurMetaMatiere_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

// No rule of its own.
class TVerificateurMetaMatiere : public TVerificateurMetaMatiere_Base {
    TLX_CLASS(TVerificateurMetaMatiere, TVerificateurMetaMatiere_Base)
public:
    using TVerificateurMetaMatiere_Base::TVerificateurMetaMatiere_Base;
};
