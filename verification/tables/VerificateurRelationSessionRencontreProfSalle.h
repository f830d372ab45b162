#pragma once
// The verifier of the meeting sessions' teachers' rooms: a link to a row that is gone is deleted.

#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurRelationSessionRencontreProfSalle_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurRelationSessionRencontreProfSalle_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

// No rule of its own.
class TVerificateurRelationSessionRencontreProfSalle : public TVerificateurRelationSessionRencontreProfSalle_Base {
    TLX_CLASS(TVerificateurRelationSessionRencontreProfSalle, TVerificateurRelationSessionRencontreProfSalle_Base)
public:
    using TVerificateurRelationSessionRencontreProfSalle_Base::TVerificateurRelationSessionRencontreProfSalle_Base;
};
