#pragma once
// The verifier of next year's forecast teacher assignments: a father (no subject alignment)
// groups children and holds their total duration, an aligned assignment holds the duration of
// its alignment's forecast course, and one alignment does not wish the same teacher twice.
// Durations are set through the forecast-teacher service.

#include "data/valuetypes/Duree.h"
#include "verification/rules/VerificationArticleBrv.h"
#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurProfesseurPrevisionnel_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurProfesseurPrevisionnel_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurProfesseurPrevisionnel : public TVerificateurProfesseurPrevisionnel_Base {
    TLX_CLASS(TVerificateurProfesseurPrevisionnel, TVerificateurProfesseurPrevisionnel_Base)
public:
    using TVerificateurProfesseurPrevisionnel_Base::TVerificateurProfesseurPrevisionnel_Base;

protected:
    void AjouterVerificateurs() override;
};

// A father without any descendant is deleted.
class TVerificateurRegroupementDeProfesseurPrevisionnel
    : public TVerificationArticleBrvCorrectionSuppression {
    TLX_CLASS(TVerificateurRegroupementDeProfesseurPrevisionnel, TVerificationArticleBrvCorrectionSuppression)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                ComPtr<IErreur>& AResultat) override;
};

// What the two duration rules share: the duration found by Tester given once through the
// service, the assignment deleted through it when that did not cure it.
class TVerificationDureeProfesseurPrevisionnel : public TVerificationArticleBrv {
    TLX_CLASS(TVerificationDureeProfesseurPrevisionnel, TVerificationArticleBrv)
protected:
    void CorrigerDuree(uint32_t ANumeroArticle, TypeDuree ADuree, const char16_t* AMessage,
                       TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat);
};

// An aligned assignment lasts as long as its alignment's forecast course (weighted; zero
// without a course).
class TVerificateurDureeDeProfesseurPrevisionnel : public TVerificationDureeProfesseurPrevisionnel {
    TLX_CLASS(TVerificateurDureeDeProfesseurPrevisionnel, TVerificationDureeProfesseurPrevisionnel)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                ComPtr<IErreur>& AResultat) override;
    void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                  ComPtr<IErreur>& AResultat) override;

    TypeDuree FDureeCoursPrev;
};

// The same condition as the grouping rule, reported in its own words (a correcting run never
// reaches it: the grouping rule has deleted the father).
class TVerificateurRelationDeProfesseurPrevisionnelPere
    : public TVerificationArticleBrvCorrectionSuppression {
    TLX_CLASS(TVerificateurRelationDeProfesseurPrevisionnelPere, TVerificationArticleBrvCorrectionSuppression)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                ComPtr<IErreur>& AResultat) override;
};

// A father lasts as long as all its descendants together.
class TVerificateurDureePereDeProfesseurPrevisionnel : public TVerificationDureeProfesseurPrevisionnel {
    TLX_CLASS(TVerificateurDureePereDeProfesseurPrevisionnel, TVerificationDureeProfesseurPrevisionnel)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                ComPtr<IErreur>& AResultat) override;
    void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                  ComPtr<IErreur>& AResultat) override;

    TypeDuree FDureeTotalFils;
};

// Two assignments of one alignment wishing the same teacher: the first visited is deleted, so
// the other then passes.
class TVerificateurDoublonDeProfesseurPrevisionnel : public TVerificationArticleBrvCorrectionSuppression {
    TLX_CLASS(TVerificateurDoublonDeProfesseurPrevisionnel, TVerificationArticleBrvCorrectionSuppression)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                ComPtr<IErreur>& AResultat) override;
};
