#pragma once
// The verifier of the cancellations of courses: no temporary cancellation stays, a cancelled
// course is a normal placed course over the weeks cancelled, those weeks are exactly the
// effective ones, and an absence still concerns the course. A faulty cancellation is deleted.

#include "verification/rules/VerificationArticleBrv.h"
#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurAnnulationCours_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurAnnulationCours_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;
    // A cancellation of a missing course or cause is deleted.
    void AjouterVerificateurs() override;
};

class TVerificateurAnnulationCours : public TVerificateurAnnulationCours_Base {
    TLX_CLASS(TVerificateurAnnulationCours, TVerificateurAnnulationCours_Base)
public:
    using TVerificateurAnnulationCours_Base::TVerificateurAnnulationCours_Base;
    void AjouterVerificateurs() override;

    // The cause rule alone, with correction, on the base's table.
    static void VerifierSiAnnulationsInvalides(TBaseXi* ABaseXi, ComPtr<IErreur>& AErreurMere);
};

class TVerificateurGenreTemporaireDAnnulation : public TVerificationArticleBrvCorrectionSuppression {
    TLX_CLASS(TVerificateurGenreTemporaireDAnnulation, TVerificationArticleBrvCorrectionSuppression)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
};

// The message lists every reason the course cannot be cancelled over those weeks.
class TVerificateurCoursAnnulableDAnnulation : public TVerificationArticleBrvCorrectionSuppression {
    TLX_CLASS(TVerificateurCoursAnnulableDAnnulation, TVerificationArticleBrvCorrectionSuppression)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
};

class TVerificateurDomaineDAnnulation : public TVerificationArticleBrvCorrectionSuppression {
    TLX_CLASS(TVerificateurDomaineDAnnulation, TVerificationArticleBrvCorrectionSuppression)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
};

// The absent resource (or, for a class, one of its parts; for a part, its class) is still in
// the course over the cancelled weeks.
class TVerificateurCauseAnnulationTjsValable : public TVerificationArticleBrvCorrectionSuppression {
    TLX_CLASS(TVerificateurCauseAnnulationTjsValable, TVerificationArticleBrvCorrectionSuppression)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
};
