#pragma once
// The verifier of the groups' components: a link to a group or component that is gone, or to a
// component that is neither a class nor a class part, is deleted; a varying group made of a
// non-varying component (or the reverse) is reported.

#include "verification/rules/VerificationArticleBrv.h"
#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurRelationGroupeComposante_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurRelationGroupeComposante_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurRelationGroupeComposante : public TVerificateurRelationGroupeComposante_Base {
    TLX_CLASS(TVerificateurRelationGroupeComposante, TVerificateurRelationGroupeComposante_Base)
public:
    using TVerificateurRelationGroupeComposante_Base::TVerificateurRelationGroupeComposante_Base;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurGenreComposanteDeRelationGroupeComposante : public TVerificationArticleBrvCorrectionSuppression {
    TLX_CLASS(TVerificateurGenreComposanteDeRelationGroupeComposante, TVerificationArticleBrvCorrectionSuppression)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
};

// Reported, never corrected.
class TVerificateurNonMixitudeGAEVGroupe : public TVerificationArticleBrv {
    TLX_CLASS(TVerificateurNonMixitudeGAEVGroupe, TVerificationArticleBrv)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
    void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
};
