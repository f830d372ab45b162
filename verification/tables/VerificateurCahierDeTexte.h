#pragma once
// The verifier of the lesson-book entries: an entry of a missing course is deleted.

#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurCahierDeTexte_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurCahierDeTexte_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurCahierDeTexte : public TVerificateurCahierDeTexte_Base {
    TLX_CLASS(TVerificateurCahierDeTexte, TVerificateurCahierDeTexte_Base)
public:
    using TVerificateurCahierDeTexte_Base::TVerificateurCahierDeTexte_Base;
};
