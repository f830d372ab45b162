#pragma once
// The verifier of the import reports: a missing report file is forgotten (0).

#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurRapportDImport_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurRapportDImport_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurRapportDImport : public TVerificateurRapportDImport_Base {
    TLX_CLASS(TVerificateurRapportDImport, TVerificateurRapportDImport_Base)
public:
    using TVerificateurRapportDImport_Base::TVerificateurRapportDImport_Base;
};
