#pragma once
// The verifier of the sanctions: their file object, nature and pupil they cannot lose; the staff member, templates and host structure reset, the asking person made the administration.

#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurSanction_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurSanction_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurSanction : public TVerificateurSanction_Base {
    TLX_CLASS(TVerificateurSanction, TVerificateurSanction_Base)
public:
    using TVerificateurSanction_Base::TVerificateurSanction_Base;
};
