#pragma once
// The verifier of the report cards: a letterhead that is gone is replaced by the principal one.

#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurBulletin_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurBulletin_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurBulletin : public TVerificateurBulletin_Base {
    TLX_CLASS(TVerificateurBulletin, TVerificateurBulletin_Base)
public:
    using TVerificateurBulletin_Base::TVerificateurBulletin_Base;
};
