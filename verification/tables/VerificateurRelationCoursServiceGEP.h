#pragma once
// The verifier of the courses' national-file services: a link to a course or service that is gone is deleted.

#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurRelationCoursServiceGEP_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurRelationCoursServiceGEP_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

// No rule of its own.
class TVerificateurRelationCoursServiceGEP : public TVerificateurRelationCoursServiceGEP_Base {
    TLX_CLASS(TVerificateurRelationCoursServiceGEP, TVerificateurRelationCoursServiceGEP_Base)
public:
    using TVerificateurRelationCoursServiceGEP_Base::TVerificateurRelationCoursServiceGEP_Base;
};
