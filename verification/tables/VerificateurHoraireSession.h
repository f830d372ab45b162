#pragma once
// The verifier of the hours of council sessions: hours of a missing session are deleted.

#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurHoraireSession_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurHoraireSession_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurHoraireSession : public TVerificateurHoraireSession_Base {
    TLX_CLASS(TVerificateurHoraireSession, TVerificateurHoraireSession_Base)
public:
    using TVerificateurHoraireSession_Base::TVerificateurHoraireSession_Base;
};
