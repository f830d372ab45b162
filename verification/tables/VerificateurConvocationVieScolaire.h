#pragma once
// The verifier of the school-life summonses: deleted with their pupil or their subject, the person summoned forgotten.

#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurConvocationVieScolaire_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurConvocationVieScolaire_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurConvocationVieScolaire : public TVerificateurConvocationVieScolaire_Base {
    TLX_CLASS(TVerificateurConvocationVieScolaire, TVerificateurConvocationVieScolaire_Base)
public:
    using TVerificateurConvocationVieScolaire_Base::TVerificateurConvocationVieScolaire_Base;
};
