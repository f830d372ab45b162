#pragma once
// The verifier of the profession-situation links: a link to a row that is gone is deleted.

#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurRelationProfessionSituation_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurRelationProfessionSituation_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

// No rule of its own.
class TVerificateurRelationProfessionSituation : public TVerificateurRelationProfessionSituation_Base {
    TLX_CLASS(TVerificateurRelationProfessionSituation, TVerificateurRelationProfessionSituation_Base)
public:
    using TVerificateurRelationProfessionSituation_Base::TVerificateurRelationProfessionSituation_Base;
};
