#pragma once
// The verifier of the progressions: one of a missing level or subject is deleted.

#include "declarations/lessonbook/ServicesContenusCahierDeTexte.h"
#include "verification/correcteurs/CorrecteurSuppressionParService.h"
#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurProgression_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurProgression_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurProgression : public TVerificateurProgression_Base {
    TLX_CLASS(TVerificateurProgression, TVerificateurProgression_Base)
public:
    using TVerificateurProgression_Base::TVerificateurProgression_Base;
};

// Deleted through its service, which takes the folders that name it along.
TLX_CORRECTEUR_SUPPRESSION_PAR_SERVICE(TCorrecteurSuppressionDeProgression, IServiceProgression, false)
