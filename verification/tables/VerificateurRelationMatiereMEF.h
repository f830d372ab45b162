#pragma once
// The verifier of the subject-MEF relations that next year's forecast is built from: a relation
// is a root or the daughter of a recorded mother, its durations are plausible, it has forecast
// structures exactly when it can be used, and only an active leaf has forecast services.

#include "verification/rules/VerificationArticleBrv.h"
#include "data/verification/CorrecteurArticle.h"
#include "verification/tables/VerificateurTableBrv.h"

#include <vector>

class TVerificateurRelationMatiereMEF_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurRelationMatiereMEF_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;
    // A relation of a missing subject or MEF is deleted; a missing weighting becomes the
    // standard one, a missing discipline none, a missing mother the recorded one or itself.
    void AjouterVerificateurs() override;
};

class TVerificateurRelationMatiereMEF : public TVerificateurRelationMatiereMEF_Base {
    TLX_CLASS(TVerificateurRelationMatiereMEF, TVerificateurRelationMatiereMEF_Base)
public:
    using TVerificateurRelationMatiereMEF_Base::TVerificateurRelationMatiereMEF_Base;
    void AjouterVerificateurs() override;

    // The forecast-services rule alone, with correction (bases of older versions).
    static void VerifierCoherenceRelationServicePrevisionnelMatiereMEFAvant15013(TBaseXi* ABaseXi,
                                                                                ComPtr<IErreur>& AErreurMere);
    // The forecast-structures rule alone, with correction.
    static void VerifierCoherenceRelationStructureMatiereMEF(TBaseXi* ABaseXi, ComPtr<IErreur>& AErreurMere);
};

// The mother of a relation with a broken mother reference: the one its mother-daughter link
// records when that mother exists, else the relation itself, written through the relation service.
class TCorrecteurRelationMereDeRelationMatiereMEF : public TCorrecteurArticle {
    TLX_CLASS(TCorrecteurRelationMereDeRelationMatiereMEF, TCorrecteurArticle)
public:
    TCorrecteurRelationMereDeRelationMatiereMEF() : TCorrecteurArticle(u"NumeroRelationMere") {}
    void Corriger(uint32_t ANumeroArticle, ComPtr<IErreur>& AResultat) override;
};

// What the relation rules share: the deletion of the relation that closes their second pass.
class TVerificationRelationMatiereMEF : public TVerificationArticleBrv {
    TLX_CLASS(TVerificationRelationMatiereMEF, TVerificationArticleBrv)
protected:
    void SupprimerRelation(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat);
};

// A relation that is not its own mother is a daughter recorded by a mother-daughter link and has
// no daughters; the first correction makes it a root.
class TVerificateurParenteRelationMatiereMEF : public TVerificationRelationMatiereMEF {
    TLX_CLASS(TVerificateurParenteRelationMatiereMEF, TVerificationRelationMatiereMEF)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
    void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
};

// Every duration is at least 0 and below 3 hours; the first correction sets the others to 0.
class TVerificateurDureesRelationMatiereMEF : public TVerificationRelationMatiereMEF {
    TLX_CLASS(TVerificateurDureesRelationMatiereMEF, TVerificationRelationMatiereMEF)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
    void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
};

// A relation has forecast-structure links exactly when it can be used.
class TVerificateurCoherenceRelationStructureMatiereMEF : public TVerificationRelationMatiereMEF {
    TLX_CLASS(TVerificateurCoherenceRelationStructureMatiereMEF, TVerificationRelationMatiereMEF)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
    void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;

private:
    std::vector<uint32_t> FLiens;
    bool FExploitable = false;
};

// Only an active leaf relation has forecast services; the first correction deletes them.
class TVerificateurCoherenceRelationServicePrevisionnelMatiereMEF : public TVerificationRelationMatiereMEF {
    TLX_CLASS(TVerificateurCoherenceRelationServicePrevisionnelMatiereMEF, TVerificationRelationMatiereMEF)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
    void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;

    std::vector<uint32_t> FServicesPrev;
};
