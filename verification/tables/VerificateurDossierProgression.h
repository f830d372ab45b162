#pragma once
// The verifier of the progression folders: one whose progression is gone is deleted.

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
