#pragma once
// The overlaps the export of the timetable to the marks product refuses: two courses of the same
// resources at the same place in the same week. The test runs the course verifier's analysis (a
// simulation); the correction makes its findings real: the fathers' children become simple
// courses, the normal courses are cancelled and the substitutes cancelled or deleted on the
// weeks where they overlap.

#include "data/verification/VerificationUnitaire.h"
#include "foundation/calendar/Domaine.h"

#include <map>
#include <vector>

class TBaseXiBrv;

// Course number to weeks.
class TDicCoursDomaine : public std::map<uint32_t, TypeDomaine> {
public:
    // Adds the week to the course's entry, made on first use; weeks above 55 are ignored.
    void AjouterUneSemaineAuCours(uint32_t ANumeroCours, uint32_t ASemaine);
};

// While it lives, no week is protected: the configuration's week locks and the closed weeks of
// the calendars held by the domain queries are emptied; both come back when it goes, whatever
// happened meanwhile (a failing restore is ignored).
class TSemainesProtegeesSuspendues {
public:
    explicit TSemainesProtegeesSuspendues(TBaseXiBrv* ABase);
    ~TSemainesProtegeesSuspendues();
    TSemainesProtegeesSuspendues(const TSemainesProtegeesSuspendues&) = delete;
    TSemainesProtegeesSuspendues& operator=(const TSemainesProtegeesSuspendues&) = delete;

private:
    TBaseXiBrv* FBase;
    TypeDomaine FVerrouillage;
    std::vector<TypeDomaine> FClotures;
};

// Counts the lines of a report and writes them while the count is below the limit.
class TCompteurLignesRapport {
public:
    TCompteurLignesRapport(uint32_t AMaximum, uint32_t& ANombre) : FMaximum(AMaximum), FNombre(ANombre) {}
    // The line under the node, made with its title on first use.
    void Ajouter(ComPtr<IErreur>& ANoeud, const String& ATitre, const String& ALigne);

private:
    uint32_t FMaximum;
    uint32_t& FNombre;
};

class TVerificateurSuperpositionVA : public TVerificationTable {
    TLX_CLASS(TVerificateurSuperpositionVA, TVerificationTable)
public:
    static constexpr uint32_t NombreErreursMax = 200;

    void Tester(TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
    void Corriger(TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;

    TDicCoursDomaine FSubsitutsASupprimer;
    TDicCoursDomaine FCoursNormauxAAnnuler;
    std::vector<uint32_t> FPeresASuperpositionInterne;

private:
    void Vider();
};
