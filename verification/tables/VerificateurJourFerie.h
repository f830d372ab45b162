#pragma once
// The verifier of the public holidays: a holiday lies within the school year, starts before it
// ends, and carries no week-by-week timetable adjustment (no course runs on a holiday, so a
// cancellation or a substitute under it means nothing).

#include "verification/rules/VerificationArticleBrv.h"
#include "data/valuetypes/AssociationsCardinal.h"
#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurJourFerie_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurJourFerie_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;
};

class TVerificateurJourFerie : public TVerificateurJourFerie_Base {
    TLX_CLASS(TVerificateurJourFerie, TVerificateurJourFerie_Base)
public:
    using TVerificateurJourFerie_Base::TVerificateurJourFerie_Base;
    void AjouterVerificateurs() override;

    // The two rules of the dates within the year, alone, with correction.
    static void VerifierJoursFeriesDansAnneeScolaire(TBaseXi* ABaseXi, ComPtr<IErreur>& AErreurMere);
    // The adjustments rule alone, with correction.
    static void VerifierAnnulationsSousFerie(TBaseXi* ABaseXi, ComPtr<IErreur>& AErreurMere);
};

// The first date of the holiday lies in the year: from its first date P to P + 364.
class TVerificateurDateDebutDeJourFerie : public TVerificationArticleBrvCorrectionSuppression {
    TLX_CLASS(TVerificateurDateDebutDeJourFerie, TVerificationArticleBrvCorrectionSuppression)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
};

class TVerificateurDateFinDeJourFerie : public TVerificationArticleBrvCorrectionSuppression {
    TLX_CLASS(TVerificateurDateFinDeJourFerie, TVerificationArticleBrvCorrectionSuppression)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
};

class TVerificateurDateDebutEtFinDeJourFerie : public TVerificationArticleBrvCorrectionSuppression {
    TLX_CLASS(TVerificateurDateDebutEtFinDeJourFerie, TVerificationArticleBrvCorrectionSuppression)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
};

// No cancellation and no substitute course under the holiday. The first correction removes
// them (substitutes become exceptional courses); when some remain, the holiday's dates are
// taken off the holidays. The week locks are lifted meanwhile and always put back.
class TVerificateurPasDAmenagementsALaSemaineSousJourFerie : public TVerificationArticleBrv {
    TLX_CLASS(TVerificateurPasDAmenagementsALaSemaineSousJourFerie, TVerificationArticleBrv)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
    void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;

    // Cancellation number to weeks, and substitute course to weeks, under the holiday.
    TAssociationCardinalDomaine FAnnulationsSousFerie;
    TAssociationCardinalDomaine FAnnulationsParSubstitutSousFerie;
};
