#pragma once
// The verifier of the sub-items: one of a missing competence is deleted.

#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurSousItem_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurSousItem_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurSousItem : public TVerificateurSousItem_Base {
    TLX_CLASS(TVerificateurSousItem, TVerificateurSousItem_Base)
public:
    using TVerificateurSousItem_Base::TVerificateurSousItem_Base;
};
