#pragma once
// The verifier of the subject-resource relaxations: one of a row that is gone, or of the blank
// resource or subject (but the predefined relaxation), is deleted.

#include "verification/rules/VerificationArticleBrv.h"
#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurRelationAssouplissementMatiereRessource_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurRelationAssouplissementMatiereRessource_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurRelationAssouplissementMatiereRessource : public TVerificateurRelationAssouplissementMatiereRessource_Base {
    TLX_CLASS(TVerificateurRelationAssouplissementMatiereRessource, TVerificateurRelationAssouplissementMatiereRessource_Base)
public:
    using TVerificateurRelationAssouplissementMatiereRessource_Base::TVerificateurRelationAssouplissementMatiereRessource_Base;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurRessourceVideDeRelationAssouplissementMatiereRessource : public TVerificationArticleBrvCorrectionSuppression {
    TLX_CLASS(TVerificateurRessourceVideDeRelationAssouplissementMatiereRessource, TVerificationArticleBrvCorrectionSuppression)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
};

class TVerificateurMatiereVideDeRelationAssouplissementMatiereRessource : public TVerificationArticleBrvCorrectionSuppression {
    TLX_CLASS(TVerificateurMatiereVideDeRelationAssouplissementMatiereRessource, TVerificationArticleBrvCorrectionSuppression)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
};
