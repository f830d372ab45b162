#pragma once
// The verifier of next year's forecast courses: each realises either one forecast service or
// one alignment, never both nor neither; a service's course is that of a son, alone for its
// service and not doubled by its alignment's; its compositions are whole numbers of grid places,
// at most sixteen, none empty, and it lasts something; its level is that of its classes. Its
// corrections go through the forecast courses' and alignments' services, or the table's
// checked operations for the plain modifications and deletions.

#include "verification/rules/VerificationArticleBrv.h"
#include "verification/tables/VerificateurTableBrv.h"

#include <vector>

class TVerificateurCoursPrevisionnel_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurCoursPrevisionnel_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurCoursPrevisionnel : public TVerificateurCoursPrevisionnel_Base {
    TLX_CLASS(TVerificateurCoursPrevisionnel, TVerificateurCoursPrevisionnel_Base)
public:
    using TVerificateurCoursPrevisionnel_Base::TVerificateurCoursPrevisionnel_Base;

    // The most compositions a forecast course holds.
    static constexpr int32_t NombreMaximalCompositions = 16;

protected:
    void AjouterVerificateurs() override;
};

// A course of both a service and an alignment becomes the course of one of them.
class TVerificateurAlignementEtServicePrevisionnels1DeCoursPrevisionnel : public TVerificationArticleBrvCorrectionModification {
    TLX_CLASS(TVerificateurAlignementEtServicePrevisionnels1DeCoursPrevisionnel, TVerificationArticleBrvCorrectionModification)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
    void CorrigerArticle(void* ARecord) override;
};

class TVerificateurAlignementEtServicePrevisionnels2DeCoursPrevisionnel : public TVerificationArticleBrvCorrectionSuppression {
    TLX_CLASS(TVerificateurAlignementEtServicePrevisionnels2DeCoursPrevisionnel, TVerificationArticleBrvCorrectionSuppression)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
};

// The course of an alignment without services goes with its alignment.
class TVerificateurAlignementPrevisionnel2DeCoursPrevisionnel : public TVerificationArticleBrvCorrectionSuppression {
    TLX_CLASS(TVerificateurAlignementPrevisionnel2DeCoursPrevisionnel, TVerificationArticleBrvCorrectionSuppression)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
    void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
};

class TVerificateurServicePrevisionnel2DeCoursPrevisionnel : public TVerificationArticleBrvCorrectionSuppression {
    TLX_CLASS(TVerificateurServicePrevisionnel2DeCoursPrevisionnel, TVerificationArticleBrvCorrectionSuppression)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
};

// An alignment's course stands for its services: their own courses go.
class TVerificateurDoublonServicePrevisionnelDeCoursPrevisionnel : public TVerificationArticleBrv {
    TLX_CLASS(TVerificateurDoublonServicePrevisionnelDeCoursPrevisionnel, TVerificationArticleBrv)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
    void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;

private:
    std::vector<uint32_t> FListeCoursDoublon;
};

// Every composition lasts a whole number of grid places.
class TVerificateurDureesCoursPrevisionnel : public TVerificationArticleBrvCorrectionModification {
    TLX_CLASS(TVerificateurDureesCoursPrevisionnel, TVerificationArticleBrvCorrectionModification)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
    void CorrigerArticle(void* ARecord) override;
};

class TVerificateurDureeTotalCoursPrevisionnel : public TVerificationArticleBrvCorrectionSuppression {
    TLX_CLASS(TVerificateurDureeTotalCoursPrevisionnel, TVerificationArticleBrvCorrectionSuppression)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
};

class TVerificateurCoherenceNiveauDeCoursPrevisionnel : public TVerificationArticleBrvCorrectionModification {
    TLX_CLASS(TVerificateurCoherenceNiveauDeCoursPrevisionnel, TVerificationArticleBrvCorrectionModification)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
    void CorrigerArticle(void* ARecord) override;

private:
    uint32_t FNumeroNiveau = 0;
};

class TVerificateurCoursPrevisionnelPourServicePrevisionnel : public TVerificationArticleBrvCorrectionSuppression {
    TLX_CLASS(TVerificateurCoursPrevisionnelPourServicePrevisionnel, TVerificationArticleBrvCorrectionSuppression)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
};

class TVerificateurCompositionCoursPrevisionnel : public TVerificationArticleBrv {
    TLX_CLASS(TVerificateurCompositionCoursPrevisionnel, TVerificationArticleBrv)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
    void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
};
