#pragma once
// The verifier of the sub-subjects: one of a missing parent subject is deleted.

#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurSousMatiere_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurSousMatiere_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurSousMatiere : public TVerificateurSousMatiere_Base {
    TLX_CLASS(TVerificateurSousMatiere, TVerificateurSousMatiere_Base)
public:
    using TVerificateurSousMatiere_Base::TVerificateurSousMatiere_Base;
};
