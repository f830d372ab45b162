#pragma once
// The verifier of the observations' authors: deleted with the observation, a lost author made the administration.

#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurRelationObservationProfesseur_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurRelationObservationProfesseur_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurRelationObservationProfesseur : public TVerificateurRelationObservationProfesseur_Base {
    TLX_CLASS(TVerificateurRelationObservationProfesseur, TVerificateurRelationObservationProfesseur_Base)
public:
    using TVerificateurRelationObservationProfesseur_Base::TVerificateurRelationObservationProfesseur_Base;
};
