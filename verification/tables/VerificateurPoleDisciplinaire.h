#pragma once
// The verifier of the subject poles: a coordinator that is gone is no longer named.

#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurPoleDisciplinaire_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurPoleDisciplinaire_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

// No rule of its own.
class TVerificateurPoleDisciplinaire : public TVerificateurPoleDisciplinaire_Base {
    TLX_CLASS(TVerificateurPoleDisciplinaire, TVerificateurPoleDisciplinaire_Base)
public:
    using TVerificateurPoleDisciplinaire_Base::TVerificateurPoleDisciplinaire_Base;
};
