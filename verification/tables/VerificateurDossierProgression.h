#pragma once
// The verifier of the progression folders: one whose progression is gone is deleted.

#include "declarations/lessonbook/ServicesProgressions.h"
#include "verification/correcteurs/CorrecteurSuppressionParService.h"
#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurDossierProgression_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurDossierProgression_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurDossierProgression : public TVerificateurDossierProgression_Base {
    TLX_CLASS(TVerificateurDossierProgression, TVerificateurDossierProgression_Base)
public:
    using TVerificateurDossierProgression_Base::TVerificateurDossierProgression_Base;
};

// Deleted through its service, which takes the rows that name it along.
TLX_CORRECTEUR_SUPPRESSION_PAR_SERVICE(TCorrecteurSuppressionDeDossierProgression, IServiceDossierProgression, false)
