#pragma once
// The verifier of the groups of rooms' members: a link to a room that is gone is deleted, and so is
// one whose group is no group of rooms.

#include "verification/rules/VerificationArticleBrv.h"
#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurRelationSalles_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurRelationSalles_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurRelationSalles : public TVerificateurRelationSalles_Base {
    TLX_CLASS(TVerificateurRelationSalles, TVerificateurRelationSalles_Base)
public:
    using TVerificateurRelationSalles_Base::TVerificateurRelationSalles_Base;

protected:
    void AjouterVerificateurs() override;
};

// A room without occurrences, or absent, is no group either.
class TVerificateurNombreOccurencesGroupeDeRelationSalles : public TVerificationArticleBrvCorrectionSuppression {
    TLX_CLASS(TVerificateurNombreOccurencesGroupeDeRelationSalles, TVerificationArticleBrvCorrectionSuppression)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
};
