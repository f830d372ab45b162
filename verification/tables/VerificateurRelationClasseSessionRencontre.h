#pragma once
// The verifier of the meeting sessions' classes: a link to a class or session that is gone is deleted.

#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurRelationClasseSessionRencontre_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurRelationClasseSessionRencontre_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

// No rule of its own.
class TVerificateurRelationClasseSessionRencontre : public TVerificateurRelationClasseSessionRencontre_Base {
    TLX_CLASS(TVerificateurRelationClasseSessionRencontre, TVerificateurRelationClasseSessionRencontre_Base)
public:
    using TVerificateurRelationClasseSessionRencontre_Base::TVerificateurRelationClasseSessionRencontre_Base;
};
