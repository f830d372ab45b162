#pragma once
// The verifier of the pupils' homework: a link to a pupil or homework that is gone is deleted.

#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurRelationTravailAFaireEleve_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurRelationTravailAFaireEleve_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

// No rule of its own.
class TVerificateurRelationTravailAFaireEleve : public TVerificateurRelationTravailAFaireEleve_Base {
    TLX_CLASS(TVerificateurRelationTravailAFaireEleve, TVerificateurRelationTravailAFaireEleve_Base)
public:
    using TVerificateurRelationTravailAFaireEleve_Base::TVerificateurRelationTravailAFaireEleve_Base;
};
