#pragma once
// The verifier of the incident files: deleted with their pupil or their subject; a lost staff member, teacher, place, victim or witness is forgotten.

#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurDossier_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurDossier_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurDossier : public TVerificateurDossier_Base {
    TLX_CLASS(TVerificateurDossier, TVerificateurDossier_Base)
public:
    using TVerificateurDossier_Base::TVerificateurDossier_Base;
};
