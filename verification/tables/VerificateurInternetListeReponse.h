#pragma once
// The verifier of the choices of the polls' lists: a choice whose list is gone is deleted.

#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurInternetListeReponse_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurInternetListeReponse_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurInternetListeReponse : public TVerificateurInternetListeReponse_Base {
    TLX_CLASS(TVerificateurInternetListeReponse, TVerificateurInternetListeReponse_Base)
public:
    using TVerificateurInternetListeReponse_Base::TVerificateurInternetListeReponse_Base;
};
