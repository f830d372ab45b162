#pragma once
// The verifier of the report templates: a letterhead that is gone is replaced by the principal one.

#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurMaquetteReleve_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurMaquetteReleve_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurMaquetteReleve : public TVerificateurMaquetteReleve_Base {
    TLX_CLASS(TVerificateurMaquetteReleve, TVerificateurMaquetteReleve_Base)
public:
    using TVerificateurMaquetteReleve_Base::TVerificateurMaquetteReleve_Base;
};
