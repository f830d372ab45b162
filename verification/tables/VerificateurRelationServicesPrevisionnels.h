#pragma once
// The verifier of the father-child links of forecast services: a link to a service that is gone is deleted.

#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurRelationServicesPrevisionnels_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurRelationServicesPrevisionnels_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

// No rule of its own.
class TVerificateurRelationServicesPrevisionnels : public TVerificateurRelationServicesPrevisionnels_Base {
    TLX_CLASS(TVerificateurRelationServicesPrevisionnels, TVerificateurRelationServicesPrevisionnels_Base)
public:
    using TVerificateurRelationServicesPrevisionnels_Base::TVerificateurRelationServicesPrevisionnels_Base;
};
