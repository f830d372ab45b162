#pragma once
// The verifier of the lesson contents: a content of a missing category loses its category.

#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurContenuDeCours_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurContenuDeCours_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurContenuDeCours : public TVerificateurContenuDeCours_Base {
    TLX_CLASS(TVerificateurContenuDeCours, TVerificateurContenuDeCours_Base)
public:
    using TVerificateurContenuDeCours_Base::TVerificateurContenuDeCours_Base;
};
