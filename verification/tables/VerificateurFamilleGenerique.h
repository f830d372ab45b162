#pragma once
// The verifier of the generic families: one of a teacher who is gone is deleted.

#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurFamilleGenerique_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurFamilleGenerique_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

// No rule of its own.
class TVerificateurFamilleGenerique : public TVerificateurFamilleGenerique_Base {
    TLX_CLASS(TVerificateurFamilleGenerique, TVerificateurFamilleGenerique_Base)
public:
    using TVerificateurFamilleGenerique_Base::TVerificateurFamilleGenerique_Base;
};
