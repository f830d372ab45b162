#pragma once
// The verifier of the foods of the published meals: a link whose meal or food is gone is deleted.

#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurInternetRelationRepasAliment_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurInternetRelationRepasAliment_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurInternetRelationRepasAliment : public TVerificateurInternetRelationRepasAliment_Base {
    TLX_CLASS(TVerificateurInternetRelationRepasAliment, TVerificateurInternetRelationRepasAliment_Base)
public:
    using TVerificateurInternetRelationRepasAliment_Base::TVerificateurInternetRelationRepasAliment_Base;
};
