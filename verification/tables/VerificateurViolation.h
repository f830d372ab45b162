#pragma once
// The verifier of the timetable's constraint violations. A damaged violation is not repaired
// row by row: the verification of the table stops there and hands the violations over to the
// engine's violation corrector, when one is registered, which rebuilds them as a whole.

#include "verification/rules/VerificationArticleBrv.h"
#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurViolation_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurViolation_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

// Its rules only: a broken reference is one more damaged violation for the corrector.
class TVerificateurViolation : public TVerificateurViolation_Base {
    TLX_CLASS(TVerificateurViolation, TVerificateurViolation_Base)
public:
    using TVerificateurViolation_Base::TVerificateurViolation_Base;

protected:
    void AjouterVerificateurs() override;
};

class TVerificationArticleViolation : public TVerificationArticleBrv {
    TLX_CLASS(TVerificationArticleViolation, TVerificationArticleBrv)
public:
    void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
};

// The subject constraint: named by the subject-constraint diagnostics of a class or class part,
// by nothing else.
class TVerificateurIdentiteDeViolation : public TVerificationArticleViolation {
    TLX_CLASS(TVerificateurIdentiteDeViolation, TVerificationArticleViolation)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
};

class TVerificateurExisteRelationsDeViolation : public TVerificationArticleViolation {
    TLX_CLASS(TVerificateurExisteRelationsDeViolation, TVerificationArticleViolation)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
};

// The weeks violated: at least one of 1 to 52.
class TVerificateurDomaineVioleDeViolation : public TVerificationArticleViolation {
    TLX_CLASS(TVerificateurDomaineVioleDeViolation, TVerificationArticleViolation)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
};
