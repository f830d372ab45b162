#pragma once
// The verifier of the items published on the internet: one whose parent is missing is deleted.

#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurPublicationSurInternet_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurPublicationSurInternet_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurPublicationSurInternet : public TVerificateurPublicationSurInternet_Base {
    TLX_CLASS(TVerificateurPublicationSurInternet, TVerificateurPublicationSurInternet_Base)
public:
    using TVerificateurPublicationSurInternet_Base::TVerificateurPublicationSurInternet_Base;
};
