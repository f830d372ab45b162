#pragma once
// The verifier of the visas of lesson books: one of a missing lesson book or person is deleted.

#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurVisaCahierDeTexte_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurVisaCahierDeTexte_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurVisaCahierDeTexte : public TVerificateurVisaCahierDeTexte_Base {
    TLX_CLASS(TVerificateurVisaCahierDeTexte, TVerificateurVisaCahierDeTexte_Base)
public:
    using TVerificateurVisaCahierDeTexte_Base::TVerificateurVisaCahierDeTexte_Base;
};
