#pragma once
// The verifier of the modalities: a national-file modality that is gone is cleared.

#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurModalite_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurModalite_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

// No rule of its own.
class TVerificateurModalite : public TVerificateurModalite_Base {
    TLX_CLASS(TVerificateurModalite, TVerificateurModalite_Base)
public:
    using TVerificateurModalite_Base::TVerificateurModalite_Base;
};
