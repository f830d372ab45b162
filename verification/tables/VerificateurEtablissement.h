#pragma once
// The verifier of the establishments: broken references reset.

#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurEtablissement_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurEtablissement_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

// No rule of its own.
class TVerificateurEtablissement : public TVerificateurEtablissement_Base {
    TLX_CLASS(TVerificateurEtablissement, TVerificateurEtablissement_Base)
public:
    using TVerificateurEtablissement_Base::TVerificateurEtablissement_Base;
};
