#pragma once
// The verifier of the punishments' schedulings: one without its punishment goes, its place, supervisors and postponement are reset.

#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurProgrammationPunition_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurProgrammationPunition_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurProgrammationPunition : public TVerificateurProgrammationPunition_Base {
    TLX_CLASS(TVerificateurProgrammationPunition, TVerificateurProgrammationPunition_Base)
public:
    using TVerificateurProgrammationPunition_Base::TVerificateurProgrammationPunition_Base;
};
