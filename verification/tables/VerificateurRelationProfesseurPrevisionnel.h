#pragma once
// The verifier of the father-child links of forecast teacher assignments: a link to an assignment that is
// gone is deleted.

#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurRelationProfesseurPrevisionnel_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurRelationProfesseurPrevisionnel_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

// No rule of its own.
class TVerificateurRelationProfesseurPrevisionnel : public TVerificateurRelationProfesseurPrevisionnel_Base {
    TLX_CLASS(TVerificateurRelationProfesseurPrevisionnel, TVerificateurRelationProfesseurPrevisionnel_Base)
public:
    using TVerificateurRelationProfesseurPrevisionnel_Base::TVerificateurRelationProfesseurPrevisionnel_Base;
};
