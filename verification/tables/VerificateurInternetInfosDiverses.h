#pragma once
// The verifier of the published information items: one whose category is gone is deleted; a gone
// list of choices is reset, a gone author cleared (the administration's kind).

#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurInternetInfosDiverses_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurInternetInfosDiverses_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurInternetInfosDiverses : public TVerificateurInternetInfosDiverses_Base {
    TLX_CLASS(TVerificateurInternetInfosDiverses, TVerificateurInternetInfosDiverses_Base)
public:
    using TVerificateurInternetInfosDiverses_Base::TVerificateurInternetInfosDiverses_Base;
};
