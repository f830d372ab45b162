#pragma once
// The verifier of the links of lesson books with their elements: one of a missing lesson book or element is deleted; a missing progression element is forgotten.

#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurRelationCahierDeTexteElement_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurRelationCahierDeTexteElement_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurRelationCahierDeTexteElement : public TVerificateurRelationCahierDeTexteElement_Base {
    TLX_CLASS(TVerificateurRelationCahierDeTexteElement, TVerificateurRelationCahierDeTexteElement_Base)
public:
    using TVerificateurRelationCahierDeTexteElement_Base::TVerificateurRelationCahierDeTexteElement_Base;
};
