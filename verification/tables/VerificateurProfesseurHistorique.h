#pragma once
// The verifier of the teachers of past years: broken references reset.

#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurProfesseurHistorique_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurProfesseurHistorique_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

// No rule of its own.
class TVerificateurProfesseurHistorique : public TVerificateurProfesseurHistorique_Base {
    TLX_CLASS(TVerificateurProfesseurHistorique, TVerificateurProfesseurHistorique_Base)
public:
    using TVerificateurProfesseurHistorique_Base::TVerificateurProfesseurHistorique_Base;
};
