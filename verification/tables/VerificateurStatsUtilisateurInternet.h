#pragma once
// The verifier of the web users' statistics: those of a missing user are deleted.

#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurStatsUtilisateurInternet_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurStatsUtilisateurInternet_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurStatsUtilisateurInternet : public TVerificateurStatsUtilisateurInternet_Base {
    TLX_CLASS(TVerificateurStatsUtilisateurInternet, TVerificateurStatsUtilisateurInternet_Base)
public:
    using TVerificateurStatsUtilisateurInternet_Base::TVerificateurStatsUtilisateurInternet_Base;
};
