#pragma once
// The verifier of the disciplines: a national-file discipline that is gone is cleared.

#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurDiscipline_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurDiscipline_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

// No rule of its own.
class TVerificateurDiscipline : public TVerificateurDiscipline_Base {
    TLX_CLASS(TVerificateurDiscipline, TVerificateurDiscipline_Base)
public:
    using TVerificateurDiscipline_Base::TVerificateurDiscipline_Base;
};
