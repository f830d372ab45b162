#pragma once
// The verifier of the council sessions: a missing marking period becomes the official whole-year period.

#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurSessionConseil_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurSessionConseil_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurSessionConseil : public TVerificateurSessionConseil_Base {
    TLX_CLASS(TVerificateurSessionConseil, TVerificateurSessionConseil_Base)
public:
    using TVerificateurSessionConseil_Base::TVerificateurSessionConseil_Base;
};
