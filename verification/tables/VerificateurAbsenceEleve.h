#pragma once
// The verifier of the pupils' absences: deleted with their pupil (reason, letter and SMS
// templates, recording teacher forgotten); every absence has its follow-up; the absences of a
// pupil that overlap one are merged into it through the absences' service.

#include "verification/rules/VerificationArticleBrv.h"
#include "verification/rules/VerificationSuiviDAbsence.h"
#include "verification/tables/VerificateurTableBrv.h"

#include <map>
#include <set>
#include <utility>

class TVerificateurAbsenceEleve_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurAbsenceEleve_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurAbsenceEleve : public TVerificateurAbsenceEleve_Base {
    TLX_CLASS(TVerificateurAbsenceEleve, TVerificateurAbsenceEleve_Base)
public:
    using TVerificateurAbsenceEleve_Base::TVerificateurAbsenceEleve_Base;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurSuivisDAbsenceEleve : public TVerificationSuiviDAbsence {
    TLX_CLASS(TVerificateurSuivisDAbsenceEleve, TVerificationSuiviDAbsence)
public:
    TVerificateurSuivisDAbsenceEleve() : TVerificationSuiviDAbsence(GAR_Absence, u"Suivi Absence manquant") {}
};

// The absences of the same pupil that start before an absence ends (touching ones included),
// followed from one to the next in the order of the pupil's start places: the first of them is
// reported and, when correcting, stretched to the last end while the others are deleted. The
// others pass while the pass reaches them.
class TVerificateurChevauchementAbsenceEleve : public TVerificationArticleBrv {
    TLX_CLASS(TVerificateurChevauchementAbsenceEleve, TVerificationArticleBrv)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
    void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;

private:
    // Both live as long as the rule, carrying what one article's test found to the next ones and
    // to its correction. Under each reported absence, its merged end place and the absences it
    // swallows.
    using TFusion = std::pair<uint32_t, std::set<uint32_t>>;
    std::map<uint32_t, TFusion> FDictionnairePlaceFinAbsencesParAbsence;
    // The absences swallowed by the last one reported.
    std::set<uint32_t> FEnsembleAbsences;
    // The last article tested: a check visits the articles in ascending numbers, so one not past
    // it starts another check, which owes nothing to what the last check noted.
    uint32_t FDernierTeste = 0;
};
