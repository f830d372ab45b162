#pragma once
// The verifier of the exams' subject groups: a link to an exam or subject group that is gone is
// deleted.

#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurRelationExamenScolaireMetaMatiere_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurRelationExamenScolaireMetaMatiere_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

// No rule of its own.
class TVerificateurRelationExamenScolaireMetaMatiere : public TVerificateurRelationExamenScolaireMetaMatiere_Base {
    TLX_CLASS(TVerificateurRelationExamenScolaireMetaMatiere, TVerificateurRelationExamenScolaireMetaMatiere_Base)
public:
    using TVerificateurRelationExamenScolaireMetaMatiere_Base::TVerificateurRelationExamenScolaireMetaMatiere_Base;
};
