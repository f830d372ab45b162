#pragma once
// The verifier of the specialities of establishments: a link with a missing end is deleted.

#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurRelationSpecialiteEtablissement_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurRelationSpecialiteEtablissement_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurRelationSpecialiteEtablissement : public TVerificateurRelationSpecialiteEtablissement_Base {
    TLX_CLASS(TVerificateurRelationSpecialiteEtablissement, TVerificateurRelationSpecialiteEtablissement_Base)
public:
    using TVerificateurRelationSpecialiteEtablissement_Base::TVerificateurRelationSpecialiteEtablissement_Base;
};
