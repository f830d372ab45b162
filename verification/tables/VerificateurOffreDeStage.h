#pragma once
// The verifier of the internship offers: one of a missing company, internship type or subject is deleted
// through its service, which first detaches the internships that name it.

#include "declarations/internships/ServicesEntreprises.h"
#include "verification/correcteurs/CorrecteurSuppressionParService.h"
#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurOffreDeStage_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurOffreDeStage_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurOffreDeStage : public TVerificateurOffreDeStage_Base {
    TLX_CLASS(TVerificateurOffreDeStage, TVerificateurOffreDeStage_Base)
public:
    using TVerificateurOffreDeStage_Base::TVerificateurOffreDeStage_Base;
};

// Deleted with the rows that name it, through its service.
TLX_CORRECTEUR_SUPPRESSION_PAR_SERVICE(TCorrecteurSuppressionDeOffreDeStage, IServiceOffreDeStage)
