#pragma once
// The verifier of the resources' preferred groups of rooms: a link to a row that is gone is
// deleted, and so is one whose group of rooms is no group of rooms.

#include "verification/rules/VerificationArticleBrv.h"
#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurPrioriteRessourceGroupeDeSalles_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurPrioriteRessourceGroupeDeSalles_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurPrioriteRessourceGroupeDeSalles : public TVerificateurPrioriteRessourceGroupeDeSalles_Base {
    TLX_CLASS(TVerificateurPrioriteRessourceGroupeDeSalles, TVerificateurPrioriteRessourceGroupeDeSalles_Base)
public:
    using TVerificateurPrioriteRessourceGroupeDeSalles_Base::TVerificateurPrioriteRessourceGroupeDeSalles_Base;

protected:
    void AjouterVerificateurs() override;
};

// A room without occurrences, or absent, is no group either.
class TVerificateurValiditeGroupeDeSallesDePrioriteRessourceGroupeDeSalles : public TVerificationArticleBrvCorrectionSuppression {
    TLX_CLASS(TVerificateurValiditeGroupeDeSallesDePrioriteRessourceGroupeDeSalles, TVerificationArticleBrvCorrectionSuppression)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
};
