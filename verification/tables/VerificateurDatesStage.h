#pragma once
// The verifier of internship dates: dates of an internship that is gone are deleted.

#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurDatesStage_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurDatesStage_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

// No rule of its own.
class TVerificateurDatesStage : public TVerificateurDatesStage_Base {
    TLX_CLASS(TVerificateurDatesStage, TVerificateurDatesStage_Base)
public:
    using TVerificateurDatesStage_Base::TVerificateurDatesStage_Base;
};
