#pragma once
// The verifier of the establishment's attached documents: one whose stored file is missing is
// deleted.

#include "declarations/lessonbook/ServicesDocumentsJoints.h"
#include "verification/correcteurs/CorrecteurSuppressionParService.h"
#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurDocJointEtablissement_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurDocJointEtablissement_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurDocJointEtablissement : public TVerificateurDocJointEtablissement_Base {
    TLX_CLASS(TVerificateurDocJointEtablissement, TVerificateurDocJointEtablissement_Base)
public:
    using TVerificateurDocJointEtablissement_Base::TVerificateurDocJointEtablissement_Base;
};

// Deleted through its service, which takes the rows that name it along.
TLX_CORRECTEUR_SUPPRESSION_PAR_SERVICE(TCorrecteurSuppressionDeDocJointEtablissement, IServiceDocJointEtablissement)
