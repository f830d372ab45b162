#pragma once
// The verifier of the documents attached to events: a link whose document or event is gone is
// deleted.

#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurInternetRelationEvenementDocJointEtablissement_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurInternetRelationEvenementDocJointEtablissement_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurInternetRelationEvenementDocJointEtablissement : public TVerificateurInternetRelationEvenementDocJointEtablissement_Base {
    TLX_CLASS(TVerificateurInternetRelationEvenementDocJointEtablissement, TVerificateurInternetRelationEvenementDocJointEtablissement_Base)
public:
    using TVerificateurInternetRelationEvenementDocJointEtablissement_Base::TVerificateurInternetRelationEvenementDocJointEtablissement_Base;
};
