#pragma once
// The verifier of the pupils' services: a link to a pupil or to a marking period's service
// that is gone is deleted.

#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurRelationEleveService_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurRelationEleveService_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

// No rule of its own.
class TVerificateurRelationEleveService : public TVerificateurRelationEleveService_Base {
    TLX_CLASS(TVerificateurRelationEleveService, TVerificateurRelationEleveService_Base)
public:
    using TVerificateurRelationEleveService_Base::TVerificateurRelationEleveService_Base;
};
