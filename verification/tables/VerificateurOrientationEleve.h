#pragma once
// The verifier of the pupils' orientation wishes: one of a missing pupil or orientation is deleted; a missing speciality, establishment, option or zone is forgotten.

#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurOrientationEleve_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurOrientationEleve_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurOrientationEleve : public TVerificateurOrientationEleve_Base {
    TLX_CLASS(TVerificateurOrientationEleve, TVerificateurOrientationEleve_Base)
public:
    using TVerificateurOrientationEleve_Base::TVerificateurOrientationEleve_Base;
};
