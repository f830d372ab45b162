#pragma once
// The verifier of the infirmary visits: deleted with their pupil, the accompanying person reset.

#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurPassageInfirmerie_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurPassageInfirmerie_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurPassageInfirmerie : public TVerificateurPassageInfirmerie_Base {
    TLX_CLASS(TVerificateurPassageInfirmerie, TVerificateurPassageInfirmerie_Base)
public:
    using TVerificateurPassageInfirmerie_Base::TVerificateurPassageInfirmerie_Base;
};
