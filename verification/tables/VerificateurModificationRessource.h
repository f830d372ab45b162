#pragma once
// The verifier of the resource modifications: one of a resource that is gone is deleted.

#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurModificationRessource_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurModificationRessource_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

// No rule of its own.
class TVerificateurModificationRessource : public TVerificateurModificationRessource_Base {
    TLX_CLASS(TVerificateurModificationRessource, TVerificateurModificationRessource_Base)
public:
    using TVerificateurModificationRessource_Base::TVerificateurModificationRessource_Base;
};
