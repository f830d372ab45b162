#pragma once
// The verifier of the national files' pupil-subject links: a link to a row that is gone is deleted.

#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurRelationMatiereEleveGEP_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurRelationMatiereEleveGEP_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

// No rule of its own.
class TVerificateurRelationMatiereEleveGEP : public TVerificateurRelationMatiereEleveGEP_Base {
    TLX_CLASS(TVerificateurRelationMatiereEleveGEP, TVerificateurRelationMatiereEleveGEP_Base)
public:
    using TVerificateurRelationMatiereEleveGEP_Base::TVerificateurRelationMatiereEleveGEP_Base;
};
