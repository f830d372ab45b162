#pragma once
// The verifier of the agenda's events: an event whose author is gone keeps its content with no
// author (the administration's kind).

#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurInternetEvenement_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurInternetEvenement_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurInternetEvenement : public TVerificateurInternetEvenement_Base {
    TLX_CLASS(TVerificateurInternetEvenement, TVerificateurInternetEvenement_Base)
public:
    using TVerificateurInternetEvenement_Base::TVerificateurInternetEvenement_Base;
};
