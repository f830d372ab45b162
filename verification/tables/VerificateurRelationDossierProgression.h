#pragma once
// The verifier of the links between progression folders: one of a missing end is deleted.

#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurRelationDossierProgression_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurRelationDossierProgression_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurRelationDossierProgression : public TVerificateurRelationDossierProgression_Base {
    TLX_CLASS(TVerificateurRelationDossierProgression, TVerificateurRelationDossierProgression_Base)
public:
    using TVerificateurRelationDossierProgression_Base::TVerificateurRelationDossierProgression_Base;
};
