#pragma once
// The verifier of the head offices: one of missing contact details or insurer is deleted.

#include "declarations/internships/ServicesStagesEleves.h"
#include "verification/correcteurs/CorrecteurSuppressionParService.h"
#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurSiegeSocial_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurSiegeSocial_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurSiegeSocial : public TVerificateurSiegeSocial_Base {
    TLX_CLASS(TVerificateurSiegeSocial, TVerificateurSiegeSocial_Base)
public:
    using TVerificateurSiegeSocial_Base::TVerificateurSiegeSocial_Base;
};

// Deleted through its service, which first detaches the companies that name it.
TLX_CORRECTEUR_SUPPRESSION_PAR_SERVICE(TCorrecteurSuppressionDeSiegeSocial, IServiceSiegeSocial)
