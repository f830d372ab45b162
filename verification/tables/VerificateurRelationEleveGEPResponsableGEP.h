#pragma once
// The verifier of the national files' pupil-guardian links: broken references reset.

#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurRelationEleveGEPResponsableGEP_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurRelationEleveGEPResponsableGEP_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

// No rule of its own.
class TVerificateurRelationEleveGEPResponsableGEP : public TVerificateurRelationEleveGEPResponsableGEP_Base {
    TLX_CLASS(TVerificateurRelationEleveGEPResponsableGEP, TVerificateurRelationEleveGEPResponsableGEP_Base)
public:
    using TVerificateurRelationEleveGEPResponsableGEP_Base::TVerificateurRelationEleveGEPResponsableGEP_Base;
};
