#pragma once
// The verifier of the teachers' bases: one whose teacher is gone is deleted.

#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurBasesProfesseurs_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurBasesProfesseurs_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

// No rule of its own.
class TVerificateurBasesProfesseurs : public TVerificateurBasesProfesseurs_Base {
    TLX_CLASS(TVerificateurBasesProfesseurs, TVerificateurBasesProfesseurs_Base)
public:
    using TVerificateurBasesProfesseurs_Base::TVerificateurBasesProfesseurs_Base;
};
