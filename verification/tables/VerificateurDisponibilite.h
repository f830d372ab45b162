#pragma once
// The verifier of the availabilities of teachers, classes, rooms and courses: kinds in range,
// places inside the week and in order, weeks inside weeks 1 to 52 and the year, no duplicate of
// one resource's kind of availability, none on a child course (its father's carry it).

#include "verification/rules/VerificationArticleBrv.h"
#include "verification/tables/VerificateurTableBrv.h"

#include <memory>
#include <vector>

class TVerificateurDisponibilite_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurDisponibilite_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurDisponibilite : public TVerificateurDisponibilite_Base {
    TLX_CLASS(TVerificateurDisponibilite, TVerificateurDisponibilite_Base)
public:
    using TVerificateurDisponibilite_Base::TVerificateurDisponibilite_Base;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurGenreArticleDeDisponibilite : public TVerificationArticleBrvCorrectionSuppression {
    TLX_CLASS(TVerificateurGenreArticleDeDisponibilite, TVerificationArticleBrvCorrectionSuppression)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
};

class TVerificateurGenreDisponibiliteDeDisponibilite : public TVerificationArticleBrvCorrectionSuppression {
    TLX_CLASS(TVerificateurGenreDisponibiliteDeDisponibilite, TVerificationArticleBrvCorrectionSuppression)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
};

class TVerificateurPlaceDebutDeDisponibilite : public TVerificationArticleBrvCorrectionSuppression {
    TLX_CLASS(TVerificateurPlaceDebutDeDisponibilite, TVerificationArticleBrvCorrectionSuppression)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
};

class TVerificateurPlaceFinDeDisponibilite : public TVerificationArticleBrvCorrectionSuppression {
    TLX_CLASS(TVerificateurPlaceFinDeDisponibilite, TVerificationArticleBrvCorrectionSuppression)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
};

class TVerificateurPlacesDebutEtFinDeDisponibilite : public TVerificationArticleBrvCorrectionSuppression {
    TLX_CLASS(TVerificateurPlacesDebutEtFinDeDisponibilite, TVerificationArticleBrvCorrectionSuppression)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
};

// Weeks 0 and 53 to 55 can be stored (old files, clients) though no week of the year is there:
// they are reported and dropped, the other weeks kept.
class TVerificateurDomaineInf52Disponibilite : public TVerificationArticleBrvCorrectionModification {
    TLX_CLASS(TVerificateurDomaineInf52Disponibilite, TVerificationArticleBrvCorrectionModification)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
    void CorrigerArticle(void* ARecord) override;
};

class TVerificateurDomaineDisponibilite : public TVerificationArticleBrvCorrectionSuppression {
    TLX_CLASS(TVerificateurDomaineDisponibilite, TVerificationArticleBrvCorrectionSuppression)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
};

// Other availabilities of the same resource, kind, places and weeks: the first correction
// deletes them, a later one the article itself.
class TVerificateurDoublonDisponibilite : public TVerificationArticleBrv {
    TLX_CLASS(TVerificateurDoublonDisponibilite, TVerificationArticleBrv)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
    void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;

    // Made at the first test, emptied at each.
    std::unique_ptr<std::vector<uint32_t>> FTableauDoublons;
};

class TVerificateurDisponibiliteCoursFils : public TVerificationArticleBrvCorrectionSuppression {
    TLX_CLASS(TVerificateurDisponibiliteCoursFils, TVerificationArticleBrvCorrectionSuppression)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
};
