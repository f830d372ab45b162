#pragma once
// The verifier of the internship tutors: a tutor of a company that is gone is deleted, other broken
// references reset, a missing login replaced by a fresh one through the tutor service.

#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurMaitreDeStage_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurMaitreDeStage_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

// No rule of its own.
class TVerificateurMaitreDeStage : public TVerificateurMaitreDeStage_Base {
    TLX_CLASS(TVerificateurMaitreDeStage, TVerificateurMaitreDeStage_Base)
public:
    using TVerificateurMaitreDeStage_Base::TVerificateurMaitreDeStage_Base;
};
