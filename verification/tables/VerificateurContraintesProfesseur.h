#pragma once
// The verifier of the teachers' constraint sets: each belongs to exactly one owner (one nobody owns
// is deleted; a shared one is reported and left as it is).

#include "verification/rules/VerificationUnSeulReferencement.h"
#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurContraintesProfesseur_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurContraintesProfesseur_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;
};

class TVerificateurContraintesProfesseur : public TVerificateurContraintesProfesseur_Base {
    TLX_CLASS(TVerificateurContraintesProfesseur, TVerificateurContraintesProfesseur_Base)
public:
    using TVerificateurContraintesProfesseur_Base::TVerificateurContraintesProfesseur_Base;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurUnSeulReferencementDeContraintesProfesseur : public TVerificationUnSeulReferencement {
    TLX_CLASS(TVerificateurUnSeulReferencementDeContraintesProfesseur, TVerificationUnSeulReferencement)
protected:
    String TexteTropReference() const override;
    String TexteNonReference() const override;
};
