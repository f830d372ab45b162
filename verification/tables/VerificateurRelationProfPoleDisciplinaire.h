#pragma once
// The verifier of the teacher-pole links: a link to a row that is gone is deleted.

#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurRelationProfPoleDisciplinaire_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurRelationProfPoleDisciplinaire_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

// No rule of its own.
class TVerificateurRelationProfPoleDisciplinaire : public TVerificateurRelationProfPoleDisciplinaire_Base {
    TLX_CLASS(TVerificateurRelationProfPoleDisciplinaire, TVerificateurRelationProfPoleDisciplinaire_Base)
public:
    using TVerificateurRelationProfPoleDisciplinaire_Base::TVerificateurRelationProfPoleDisciplinaire_Base;
};
