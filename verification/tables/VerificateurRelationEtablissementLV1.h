#pragma once
// The verifier of the first modern languages of establishments: a link with a missing establishment is deleted.

#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurRelationEtablissementLV1_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurRelationEtablissementLV1_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurRelationEtablissementLV1 : public TVerificateurRelationEtablissementLV1_Base {
    TLX_CLASS(TVerificateurRelationEtablissementLV1, TVerificateurRelationEtablissementLV1_Base)
public:
    using TVerificateurRelationEtablissementLV1_Base::TVerificateurRelationEtablissementLV1_Base;
};
