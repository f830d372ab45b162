#pragma once
// The verifier of the pupils' dated enrolments in classes and class parts: a link to a pupil or
// resource that is gone is deleted, and so is one of another kind; a pupil in a part is taken
// out of it where he is not in its class; two parts of one varying partition at once and
// inverted dates are reported for a person to decide.

#include "verification/rules/VerificationArticleBrv.h"
#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurRelationRessourceEleve_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurRelationRessourceEleve_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurRelationRessourceEleve : public TVerificateurRelationRessourceEleve_Base {
    TLX_CLASS(TVerificateurRelationRessourceEleve, TVerificateurRelationRessourceEleve_Base)
public:
    using TVerificateurRelationRessourceEleve_Base::TVerificateurRelationRessourceEleve_Base;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurGenreRessourceDeRelationRessourceEleve : public TVerificationArticleBrvCorrectionSuppression {
    TLX_CLASS(TVerificateurGenreRessourceDeRelationRessourceEleve, TVerificationArticleBrvCorrectionSuppression)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
};

class TVerificateurParenteRessourceDeRelationRessourceEleve : public TVerificationArticleBrv {
    TLX_CLASS(TVerificateurParenteRessourceDeRelationRessourceEleve, TVerificationArticleBrv)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
    // The pupil leaves the part over each gap, through the enrolment service.
    void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
};

class TVerificateurPresenceSimultanneeEleveDansPartiesGAEVSoeurs : public TVerificationArticleBrv {
    TLX_CLASS(TVerificateurPresenceSimultanneeEleveDansPartiesGAEVSoeurs, TVerificationArticleBrv)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
    void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
};

class TVerificateurCoherenceDateRelationRessource : public TVerificationArticleBrv {
    TLX_CLASS(TVerificateurCoherenceDateRelationRessource, TVerificationArticleBrv)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
    void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
};
