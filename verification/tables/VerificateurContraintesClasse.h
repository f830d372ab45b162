#pragma once
// The verifier of the classes' constraint sets: each belongs to exactly one owner (one nobody owns
// is deleted; a shared one is reported and left as it is).

#include "verification/rules/VerificationUnSeulReferencement.h"
#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurContraintesClasse_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurContraintesClasse_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;
};

class TVerificateurContraintesClasse : public TVerificateurContraintesClasse_Base {
    TLX_CLASS(TVerificateurContraintesClasse, TVerificateurContraintesClasse_Base)
public:
    using TVerificateurContraintesClasse_Base::TVerificateurContraintesClasse_Base;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurUnSeulReferencementDeContraintesClasse : public TVerificationUnSeulReferencement {
    TLX_CLASS(TVerificateurUnSeulReferencementDeContraintesClasse, TVerificationUnSeulReferencement)
protected:
    String TexteTropReference() const override;
    String TexteNonReference() const override;
};
