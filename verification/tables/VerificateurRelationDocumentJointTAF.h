#pragma once
// The verifier of the links of attached documents with lesson-book elements: one of a missing end is deleted.

#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurRelationDocumentJointTAF_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurRelationDocumentJointTAF_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurRelationDocumentJointTAF : public TVerificateurRelationDocumentJointTAF_Base {
    TLX_CLASS(TVerificateurRelationDocumentJointTAF, TVerificateurRelationDocumentJointTAF_Base)
public:
    using TVerificateurRelationDocumentJointTAF_Base::TVerificateurRelationDocumentJointTAF_Base;
};
