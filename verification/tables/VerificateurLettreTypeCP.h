#pragma once
// The verifier of the letter templates: a missing reminder template, document or header is
// forgotten (0).

#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurLettreTypeCP_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurLettreTypeCP_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurLettreTypeCP : public TVerificateurLettreTypeCP_Base {
    TLX_CLASS(TVerificateurLettreTypeCP, TVerificateurLettreTypeCP_Base)
public:
    using TVerificateurLettreTypeCP_Base::TVerificateurLettreTypeCP_Base;
};
