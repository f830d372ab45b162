#pragma once
// The verifier of the teachers' absence links: a link to an absence or teacher that is gone is deleted.

#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurRelationAbsenceRessourceProf_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurRelationAbsenceRessourceProf_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

// No rule of its own.
class TVerificateurRelationAbsenceRessourceProf : public TVerificateurRelationAbsenceRessourceProf_Base {
    TLX_CLASS(TVerificateurRelationAbsenceRessourceProf, TVerificateurRelationAbsenceRessourceProf_Base)
public:
    using TVerificateurRelationAbsenceRessourceProf_Base::TVerificateurRelationAbsenceRessourceProf_Base;
};
