#pragma once
// The verifier of the punishments' postponements: their place and supervisors are reset.

#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurReportPunition_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurReportPunition_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurReportPunition : public TVerificateurReportPunition_Base {
    TLX_CLASS(TVerificateurReportPunition, TVerificateurReportPunition_Base)
public:
    using TVerificateurReportPunition_Base::TVerificateurReportPunition_Base;
};
