#pragma once
// The verifier of the pupils' ECTS credits: one whose pupil or service of a marking period is gone
// is deleted.

#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurECTSEleve_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurECTSEleve_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurECTSEleve : public TVerificateurECTSEleve_Base {
    TLX_CLASS(TVerificateurECTSEleve, TVerificateurECTSEleve_Base)
public:
    using TVerificateurECTSEleve_Base::TVerificateurECTSEleve_Base;
};
