#pragma once
// The verifier of the communications with families: one about a missing pupil is deleted; a
// missing medium, staff member, letter sent or SMS template is forgotten (0).

#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurCommunication_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurCommunication_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurCommunication : public TVerificateurCommunication_Base {
    TLX_CLASS(TVerificateurCommunication, TVerificateurCommunication_Base)
public:
    using TVerificateurCommunication_Base::TVerificateurCommunication_Base;
};
