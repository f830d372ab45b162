#pragma once
// The verifier of the web space's categories: a category whose picture is gone loses it.

#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurInternetCategorie_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurInternetCategorie_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurInternetCategorie : public TVerificateurInternetCategorie_Base {
    TLX_CLASS(TVerificateurInternetCategorie, TVerificateurInternetCategorie_Base)
public:
    using TVerificateurInternetCategorie_Base::TVerificateurInternetCategorie_Base;
};
