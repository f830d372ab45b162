#pragma once
// The verifier of the families: a family meant for none of the kinds of element that families
// sort (classes, pupils, subjects, teachers, rooms) is deleted.

#include "verification/rules/VerificationArticleBrv.h"
#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurFamille_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurFamille_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;
};

class TVerificateurFamille : public TVerificateurFamille_Base {
    TLX_CLASS(TVerificateurFamille, TVerificateurFamille_Base)
public:
    using TVerificateurFamille_Base::TVerificateurFamille_Base;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurGenreFamille : public TVerificationArticleBrvCorrectionSuppression {
    TLX_CLASS(TVerificateurGenreFamille, TVerificationArticleBrvCorrectionSuppression)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
};
