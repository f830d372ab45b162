#pragma once
// The verifier of the teachers assessing a sub-item on a level: a link to a teacher, sub-item
// link or class that is gone is deleted.

#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurRelationSousItemNiveauProfesseur_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurRelationSousItemNiveauProfesseur_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

// No rule of its own.
class TVerificateurRelationSousItemNiveauProfesseur : public TVerificateurRelationSousItemNiveauProfesseur_Base {
    TLX_CLASS(TVerificateurRelationSousItemNiveauProfesseur, TVerificateurRelationSousItemNiveauProfesseur_Base)
public:
    using TVerificateurRelationSousItemNiveauProfesseur_Base::TVerificateurRelationSousItemNiveauProfesseur_Base;
};
