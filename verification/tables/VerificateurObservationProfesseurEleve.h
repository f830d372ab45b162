#pragma once
// The verifier of the teachers' observations on pupils: deleted with the observation or pupil, the punishment reset, a lost author made the administration.

#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurObservationProfesseurEleve_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurObservationProfesseurEleve_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurObservationProfesseurEleve : public TVerificateurObservationProfesseurEleve_Base {
    TLX_CLASS(TVerificateurObservationProfesseurEleve, TVerificateurObservationProfesseurEleve_Base)
public:
    using TVerificateurObservationProfesseurEleve_Base::TVerificateurObservationProfesseurEleve_Base;
};
