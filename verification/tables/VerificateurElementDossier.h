#pragma once
// The verifier of the files' elements: deleted with their file or the record they stand for.

#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurElementDossier_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurElementDossier_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurElementDossier : public TVerificateurElementDossier_Base {
    TLX_CLASS(TVerificateurElementDossier, TVerificateurElementDossier_Base)
public:
    using TVerificateurElementDossier_Base::TVerificateurElementDossier_Base;
};
