#pragma once
// The verifier of the homework templates: one of a missing teacher is deleted.

#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurModeleTravailAFaire_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurModeleTravailAFaire_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurModeleTravailAFaire : public TVerificateurModeleTravailAFaire_Base {
    TLX_CLASS(TVerificateurModeleTravailAFaire, TVerificateurModeleTravailAFaire_Base)
public:
    using TVerificateurModeleTravailAFaire_Base::TVerificateurModeleTravailAFaire_Base;
};
