#pragma once
// The verifier of the meeting sessions: a missing calendar period becomes the whole year.

#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurSessionRencontre_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurSessionRencontre_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurSessionRencontre : public TVerificateurSessionRencontre_Base {
    TLX_CLASS(TVerificateurSessionRencontre, TVerificateurSessionRencontre_Base)
public:
    using TVerificateurSessionRencontre_Base::TVerificateurSessionRencontre_Base;
};
