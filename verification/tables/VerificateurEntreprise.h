#pragma once
// The verifier of the companies: broken references reset.

#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurEntreprise_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurEntreprise_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

// No rule of its own.
class TVerificateurEntreprise : public TVerificateurEntreprise_Base {
    TLX_CLASS(TVerificateurEntreprise, TVerificateurEntreprise_Base)
public:
    using TVerificateurEntreprise_Base::TVerificateurEntreprise_Base;
};
