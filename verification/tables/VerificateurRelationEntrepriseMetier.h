#pragma once
// The verifier of the trades of companies: a link with a missing end is deleted.

#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurRelationEntrepriseMetier_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurRelationEntrepriseMetier_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurRelationEntrepriseMetier : public TVerificateurRelationEntrepriseMetier_Base {
    TLX_CLASS(TVerificateurRelationEntrepriseMetier, TVerificateurRelationEntrepriseMetier_Base)
public:
    using TVerificateurRelationEntrepriseMetier_Base::TVerificateurRelationEntrepriseMetier_Base;
};
