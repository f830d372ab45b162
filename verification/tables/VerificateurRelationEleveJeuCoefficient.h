#pragma once
// The verifier of the pupils' coefficient sets: a link to a pupil, set or marking period that
// is gone is deleted.

#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurRelationEleveJeuCoefficient_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurRelationEleveJeuCoefficient_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

// No rule of its own.
class TVerificateurRelationEleveJeuCoefficient : public TVerificateurRelationEleveJeuCoefficient_Base {
    TLX_CLASS(TVerificateurRelationEleveJeuCoefficient, TVerificateurRelationEleveJeuCoefficient_Base)
public:
    using TVerificateurRelationEleveJeuCoefficient_Base::TVerificateurRelationEleveJeuCoefficient_Base;
};
