#pragma once
// The verifier of the documents attached to information items: a link whose document or item is
// gone is deleted.

#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurInternetRelationActualiteDocJointEtablissement_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurInternetRelationActualiteDocJointEtablissement_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurInternetRelationActualiteDocJointEtablissement : public TVerificateurInternetRelationActualiteDocJointEtablissement_Base {
    TLX_CLASS(TVerificateurInternetRelationActualiteDocJointEtablissement, TVerificateurInternetRelationActualiteDocJointEtablissement_Base)
public:
    using TVerificateurInternetRelationActualiteDocJointEtablissement_Base::TVerificateurInternetRelationActualiteDocJointEtablissement_Base;
};
