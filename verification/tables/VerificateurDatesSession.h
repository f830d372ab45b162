#pragma once
// The verifier of the dates of sessions: dates of a missing session are deleted.

#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurDatesSession_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurDatesSession_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurDatesSession : public TVerificateurDatesSession_Base {
    TLX_CLASS(TVerificateurDatesSession, TVerificateurDatesSession_Base)
public:
    using TVerificateurDatesSession_Base::TVerificateurDatesSession_Base;
};
