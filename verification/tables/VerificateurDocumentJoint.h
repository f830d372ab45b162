#pragma once
// The verifier of the teachers' attached documents: one whose stored file or teacher is missing
// is deleted.

#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurDocumentJoint_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurDocumentJoint_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurDocumentJoint : public TVerificateurDocumentJoint_Base {
    TLX_CLASS(TVerificateurDocumentJoint, TVerificateurDocumentJoint_Base)
public:
    using TVerificateurDocumentJoint_Base::TVerificateurDocumentJoint_Base;
};
