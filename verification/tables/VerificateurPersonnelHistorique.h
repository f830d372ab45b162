#pragma once
// The verifier of the staff of past years: broken references reset.

#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurPersonnelHistorique_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurPersonnelHistorique_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

// No rule of its own.
class TVerificateurPersonnelHistorique : public TVerificateurPersonnelHistorique_Base {
    TLX_CLASS(TVerificateurPersonnelHistorique, TVerificateurPersonnelHistorique_Base)
public:
    using TVerificateurPersonnelHistorique_Base::TVerificateurPersonnelHistorique_Base;
};
