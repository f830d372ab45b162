#pragma once
// The verifier of the links between teachers and the national files' teachers: a link to either
// that is gone is deleted, and of several links to one national-file teacher those carrying
// another individual number than its own are deleted.

#include "verification/rules/VerificationArticleBrv.h"
#include "verification/tables/VerificateurTableBrv.h"

#include <vector>

class TVerificateurRelationProfesseurProfesseurGEP_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurRelationProfesseurProfesseurGEP_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurRelationProfesseurProfesseurGEP : public TVerificateurRelationProfesseurProfesseurGEP_Base {
    TLX_CLASS(TVerificateurRelationProfesseurProfesseurGEP, TVerificateurRelationProfesseurProfesseurGEP_Base)
public:
    using TVerificateurRelationProfesseurProfesseurGEP_Base::TVerificateurRelationProfesseurProfesseurGEP_Base;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurUniciteProfesseurGEPDeRelationProfesseurProfesseurGEP : public TVerificationArticleBrv {
    TLX_CLASS(TVerificateurUniciteProfesseurGEPDeRelationProfesseurProfesseurGEP, TVerificationArticleBrv)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
    // The text names the last link deleted.
    void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;

private:
    std::vector<uint32_t> FTableauRelation;
};
