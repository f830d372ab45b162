#pragma once
// The constraint set of the parents' meetings: the constraint framework on a grid of one day of
// 1,440 one-minute places (a place is the start minute of a meeting, a sequence an hour; week 1
// only). For the current meeting it applies the meeting's own constraints (levels 0 and 1),
// then those of its teacher, then those of each of its guardians (level 2 directly, level 3
// over the person's other placed meetings of the session, the cousins).
//
// While it runs, the context's course under evaluation is the meeting (its length in minutes,
// its non-urgency) and the resource under evaluation names the person: (Professeur, teacher),
// (Groupe, guardian), or (Salle, 0) for the meeting's own constraints. The meeting's session
// is the current article of the sessions table, a cousin the current article of the meetings
// table. Main thread only.

#include "engine/constraints/Contrainte.h"
#include "foundation/collections/EnsembleDe.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

class TDiagnostics;
struct TypeInfoGrilleCalcul;

enum TypeModeEvaluationRencontre : uint8_t { meEvaluerRencontreMeilleurePlace, meEvaluerRencontreSolutionEchec };
TLX_ENUM(TypeModeEvaluationRencontre, meEvaluerRencontreMeilleurePlace, meEvaluerRencontreSolutionEchec)

// The places of a day of meetings.
inline constexpr uint32_t PlacesJourRencontres = 1440;
// The grid of one day of minutes.
const TypeInfoGrilleCalcul& InfoGrilleRencontres();

class TJeuDeContraintesRencontres : public TJeuDeContraintes {
    TLX_CLASS(TJeuDeContraintesRencontres, TJeuDeContraintes)
public:
    // No diagnostic to eliminate; owns AContexte.
    TJeuDeContraintesRencontres(TBaseXiBrv* ABaseXiBrv, std::unique_ptr<TContexteContraintes> AContexte);
    ~TJeuDeContraintesRencontres() override;

    TContexteContraintes* ContexteRencontres() const { return Contexte(); }

    // Fills AValeursPlaces for the current meeting of the meetings table, in week 1. The current
    // articles of the teachers, guardians, meeting-guardian links and sessions tables are put
    // back afterwards.
    void AppliquerContraintesRencontreCourante(TypeModeEvaluationRencontre AModeEvaluation, TDiagnostics* ADiagnostics,
                                               const TypeDiagnostics& ADiagnosticsInactifs,
                                               TValeursPlaces& AValeursPlaces);

    // The cousins of the person being evaluated (empty between evaluations).
    const TypeEnsembleCardinal& ListeCousins() const { return FListeCousins; }
    // The session whose meetings may be cousins.
    uint32_t NumeroSession() const { return FNumeroSession; }

private:
    // The person's other meetings of the session that are imposed or placed, less AExclue.
    void CousinsDuProfesseur(uint32_t AProfesseur, uint32_t ASession, uint32_t AExclue);
    void CousinsDuResponsable(uint32_t AResponsable, uint32_t ASession, uint32_t AExclue);
    std::span<const uint32_t> Cousins();

    TypeEnsembleCardinal FListeCousins;
    std::vector<uint32_t> FCousins;
    uint32_t FNumeroSession = 0;
};

// A constraint run once per cousin: the cousin is the current meeting of the meetings table,
// the meeting under evaluation the context's course.
class TContrainteIndirecteRencontre : public TContrainteIndirecte {
    TLX_CLASS(TContrainteIndirecteRencontre, TContrainteIndirecte)
public:
    using TContrainteIndirecte::TContrainteIndirecte;

    // Initialiser; each cousin that can be made current, in order; the current meeting put back
    // (on every way out); Finaliser.
    void AppliquerSurCousins(std::span<const uint32_t> ACousins, int32_t AIndiceMax, const TypeDomaine& ADomaine,
                             TValeursPlaces& AValeursPlaces) override;
};
