#pragma once
// The verifier of the internships: one of a missing pupil, offer, company or subject is
// deleted; a missing session or past session is forgotten. The pupil must belong, during the
// school year, to a group or class of the internship's session (or the class is linked to the
// session), and the internship's dates must fall where the pupil belongs to one.

#include "verification/rules/VerificationArticleBrv.h"
#include "verification/tables/VerificateurTableBrv.h"

#include <map>
#include <set>

class TVerificateurStage_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurStage_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurStage : public TVerificateurStage_Base {
    TLX_CLASS(TVerificateurStage, TVerificateurStage_Base)
public:
    using TVerificateurStage_Base::TVerificateurStage_Base;

protected:
    void AjouterVerificateurs() override;
};

// A pupil in none of the session's resources: their last class of the year is linked to the
// session, or the internship is deleted when they have none.
class TVerificateurElevePresentRessourceSession : public TVerificationArticleBrv {
    TLX_CLASS(TVerificateurElevePresentRessourceSession, TVerificationArticleBrv)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
    void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;

private:
    String FChaineEleve;
    String FChaineSession;
    uint32_t FNumeroClasseAAjouter = 0;
    uint32_t FNumeroSessionAModifier = 0;
};

// Dates where the pupil is in none of the session's resources are removed from the internship.
class TVerificateurCoherenceStageClasseEtGroupe : public TVerificationArticleBrv {
    TLX_CLASS(TVerificateurCoherenceStageClasseEtGroupe, TVerificationArticleBrv)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
    void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;

private:
    // The incoherent date articles of each internship tested.
    std::map<uint32_t, std::set<uint32_t>> FDatesStageParStage;
};
