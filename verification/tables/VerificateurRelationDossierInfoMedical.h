#pragma once
// The verifier of the medical files' information links: deleted with the file or the information.

#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurRelationDossierInfoMedical_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurRelationDossierInfoMedical_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurRelationDossierInfoMedical : public TVerificateurRelationDossierInfoMedical_Base {
    TLX_CLASS(TVerificateurRelationDossierInfoMedical, TVerificateurRelationDossierInfoMedical_Base)
public:
    using TVerificateurRelationDossierInfoMedical_Base::TVerificateurRelationDossierInfoMedical_Base;
};
