#pragma once
// The verifier of the teachers assessing an item on a level: a link to a teacher, item link or
// class that is gone is deleted.

#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurRelationItemNiveauProfesseur_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurRelationItemNiveauProfesseur_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

// No rule of its own.
class TVerificateurRelationItemNiveauProfesseur : public TVerificateurRelationItemNiveauProfesseur_Base {
    TLX_CLASS(TVerificateurRelationItemNiveauProfesseur, TVerificateurRelationItemNiveauProfesseur_Base)
public:
    using TVerificateurRelationItemNiveauProfesseur_Base::TVerificateurRelationItemNiveauProfesseur_Base;
};
