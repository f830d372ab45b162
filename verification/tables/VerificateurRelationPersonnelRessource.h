#pragma once
// The verifier of the staff-resource links: a link to a staff member or resource that is gone is deleted.

#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurRelationPersonnelRessource_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurRelationPersonnelRessource_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

// No rule of its own.
class TVerificateurRelationPersonnelRessource : public TVerificateurRelationPersonnelRessource_Base {
    TLX_CLASS(TVerificateurRelationPersonnelRessource, TVerificateurRelationPersonnelRessource_Base)
public:
    using TVerificateurRelationPersonnelRessource_Base::TVerificateurRelationPersonnelRessource_Base;
};
