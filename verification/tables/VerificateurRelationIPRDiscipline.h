#pragma once
// The verifier of the inspector-discipline links: a link to a row that is gone is deleted.

#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurRelationInspecteurDiscipline_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurRelationInspecteurDiscipline_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

// No rule of its own.
class TVerificateurRelationInspecteurDiscipline : public TVerificateurRelationInspecteurDiscipline_Base {
    TLX_CLASS(TVerificateurRelationInspecteurDiscipline, TVerificateurRelationInspecteurDiscipline_Base)
public:
    using TVerificateurRelationInspecteurDiscipline_Base::TVerificateurRelationInspecteurDiscipline_Base;
};
