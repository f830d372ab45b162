#pragma once
// The verifier of the general coefficients: one whose subject, simulation, set or marking period
// is gone is deleted, and so is one outside a simulation that names no existing class, or one
// holding a reserved value ($FFFE, $FFFF).

#include "verification/rules/VerificationArticleBrv.h"
#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurCoefficientGeneral_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurCoefficientGeneral_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurCoefficientGeneral : public TVerificateurCoefficientGeneral_Base {
    TLX_CLASS(TVerificateurCoefficientGeneral, TVerificateurCoefficientGeneral_Base)
public:
    using TVerificateurCoefficientGeneral_Base::TVerificateurCoefficientGeneral_Base;

protected:
    void AjouterVerificateurs() override;
};

// A coefficient outside any simulation belongs to an existing class.
class TVerificateurClasseDeCoefficientGeneral : public TVerificationArticleBrvCorrectionSuppression {
    TLX_CLASS(TVerificateurClasseDeCoefficientGeneral, TVerificationArticleBrvCorrectionSuppression)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
};

class TVerificateurValeurDeCoefficientGeneral : public TVerificationArticleBrvCorrectionSuppression {
    TLX_CLASS(TVerificateurValeurDeCoefficientGeneral, TVerificationArticleBrvCorrectionSuppression)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
};
