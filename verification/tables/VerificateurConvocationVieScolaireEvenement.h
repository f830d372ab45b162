#pragma once
// The verifier of the summonses' events: deleted with their summons or the record they stand for.

#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurConvocationVieScolaireEvenement_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurConvocationVieScolaireEvenement_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurConvocationVieScolaireEvenement : public TVerificateurConvocationVieScolaireEvenement_Base {
    TLX_CLASS(TVerificateurConvocationVieScolaireEvenement, TVerificateurConvocationVieScolaireEvenement_Base)
public:
    using TVerificateurConvocationVieScolaireEvenement_Base::TVerificateurConvocationVieScolaireEvenement_Base;
};
