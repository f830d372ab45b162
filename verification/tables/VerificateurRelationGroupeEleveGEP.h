#pragma once
// The verifier of the national files' pupil-group links: a link to a row that is gone is deleted.

#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurRelationGroupeEleveGEP_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurRelationGroupeEleveGEP_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

// No rule of its own.
class TVerificateurRelationGroupeEleveGEP : public TVerificateurRelationGroupeEleveGEP_Base {
    TLX_CLASS(TVerificateurRelationGroupeEleveGEP, TVerificateurRelationGroupeEleveGEP_Base)
public:
    using TVerificateurRelationGroupeEleveGEP_Base::TVerificateurRelationGroupeEleveGEP_Base;
};
