#pragma once
// The verifier of the teacher-establishment links: a link to a row that is gone is deleted.

#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurRelationProfesseurEtablissementVS_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurRelationProfesseurEtablissementVS_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

// No rule of its own.
class TVerificateurRelationProfesseurEtablissementVS : public TVerificateurRelationProfesseurEtablissementVS_Base {
    TLX_CLASS(TVerificateurRelationProfesseurEtablissementVS, TVerificateurRelationProfesseurEtablissementVS_Base)
public:
    using TVerificateurRelationProfesseurEtablissementVS_Base::TVerificateurRelationProfesseurEtablissementVS_Base;
};
