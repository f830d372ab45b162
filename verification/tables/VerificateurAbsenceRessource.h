#pragma once
// The verifier of the resources' absences: deleted with their reason or their resource, or when
// they end before they start.

#include "verification/rules/VerificationArticleBrv.h"
#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurAbsenceRessource_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurAbsenceRessource_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurAbsenceRessource : public TVerificateurAbsenceRessource_Base {
    TLX_CLASS(TVerificateurAbsenceRessource, TVerificateurAbsenceRessource_Base)
public:
    using TVerificateurAbsenceRessource_Base::TVerificateurAbsenceRessource_Base;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurDatesDAbsenceRessource : public TVerificationArticleBrvCorrectionSuppression {
    TLX_CLASS(TVerificateurDatesDAbsenceRessource, TVerificationArticleBrvCorrectionSuppression)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
};
