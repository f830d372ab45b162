#pragma once
// The verifier of the towns: a missing department is forgotten.

#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurVille_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurVille_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurVille : public TVerificateurVille_Base {
    TLX_CLASS(TVerificateurVille, TVerificateurVille_Base)
public:
    using TVerificateurVille_Base::TVerificateurVille_Base;
};
