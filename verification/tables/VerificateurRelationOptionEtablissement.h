#pragma once
// The verifier of the options of establishments: a link with a missing end is deleted.

#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurRelationOptionEtablissement_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurRelationOptionEtablissement_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurRelationOptionEtablissement : public TVerificateurRelationOptionEtablissement_Base {
    TLX_CLASS(TVerificateurRelationOptionEtablissement, TVerificateurRelationOptionEtablissement_Base)
public:
    using TVerificateurRelationOptionEtablissement_Base::TVerificateurRelationOptionEtablissement_Base;
};
