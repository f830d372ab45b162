#pragma once
// The urgency of a course: before the engine places or moves a course it fills the calculation's
// place-value grid for it, scans every place for week A and week B (every week for a course in
// SemaineAB), keeps the best and the second-best candidate places and turns them and the count
// of open places into a non-urgency score: low (negative) for a course with few or clearly
// distinct good places, high for a course that can go almost anywhere.
//
//     TypeEvaluationUrgence e;
//     EvaluerUrgenceCoursParDefaut(cours, semaines, e);
//     if (e.MeilleurePlace < places) ... e.MeilleureSemaine, e.DomaineRetenu
//
// The evaluation also sets the engine-wide state that the scoring of a resource's day reads: the
// bounds into which one place's resource score is clamped, and each day's lunch window.
//
// Main thread only: the grid (G_ValeursPlaces, made on first use), the constraint set
// (G_JeuDeContraintesCours, required), the diagnostics and the trace are the calculation's.

#include "data/settings/Type_Diagnostic.h"
#include "data/valuetypes/PlaceEtDuree.h"
#include "foundation/calendar/Domaine.h"
#include "tables/common/ExceptionsServices.h"
#include "tables/timetable/Type_IncompatibiliteMatiereClasse.h"

#include <array>
#include <cstdint>

class TBaseXiBrv;
class TValeursPlaces;

// The bounds of one place's resource score: -MaxInt div n and MaxInt div n for the n values the
// urgency evaluation sums (-MaxInt and MaxInt for none).
extern int32_t BorneInfEvaluationRessource;
extern int32_t BorneSupEvaluationRessource;
// Sets both bounds for ANombreLiensRessources summed values.
void FixerBornesEvaluationRessource(int32_t ANombreLiensRessources);
// The richest days left out when the places left are counted; set by each evaluation and put
// back to 0 once used.
extern uint32_t NombreJoursASucrer;

// Per day of the week, the lunch window: its first place in the day and the place after it.
struct TypePlacesRepasParJour {
    std::array<uint32_t, 7> Debut{};
    std::array<uint32_t, 7> Fin{};
};
extern TypePlacesRepasParJour PlacesRepasParJour;
// Every day's window from the lunch break of the current base's grid (empty without a base).
void InitialiserPlacesRepasParJour();

// The result of an evaluation; zeroed at its start.
struct TypeEvaluationUrgence {
    uint32_t MeilleurePlace = 0;  // PlacesParSemaine when no place is open
    TypeGenrePeriode MeilleureSemaine = SemaineA;
    TypeDomaine DomaineRetenu;    // the evaluated weeks with a best place, else the applied ones
    int32_t NombrePlacesPossibles = 0; // (place, week kind) pairs open without relaxation
    int32_t NonUrgence = 0;       // saturating; -2147483647 and 2147483647 are the infinities
    bool PlaceAmeliorable = false; // placed (not imposed) and not at its best place
};

struct TypeCandidatPlace {
    uint32_t Place = 0;
    TypeGenrePeriode Semaine = SemaineA;
    int32_t Valeur = 0;      // the place's average over the week set
    uint32_t Distance = 0;   // DistanceDansJournee
    bool AvecAssouplissement = true; // open only by relaxing a constraint
};

struct TypeComptesRessourcesCours {
    uint32_t NombreLiensRessources = 0;
    uint32_t MaxCoursContraints = 0;
    uint32_t NumeroMatiere = 0;
    uint32_t NumeroCoursPere = 0;
    TypeDomaine Domaine;
};

void EvaluerUrgenceCours(uint32_t ANumeroCours, TypeModeEvaluationCours AModeEvaluation, bool AAvecDiagnostic,
                         const TypeDiagnostics& ADiagnosticsInactifs, const TypeDomaine& ADomaine,
                         bool AIgnorerFilsVolatiles, TypeEvaluationUrgence& AEvaluation);
// Best-place mode, no diagnostics, volatile children searched.
void EvaluerUrgenceCoursParDefaut(uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                  TypeEvaluationUrgence& AEvaluation);

// The steps, for the engine's other units and the tests.
//
// The weeks to which the course's constraints apply: the requested ones within the base's weeks
// (1 to 52 of the year's every-week set), each as its representative week
// (ParametresEvaluation.h): the weeks the violations are recorded and checked on.
TypeDomaine DomaineApplicationCours(TBaseXiBrv* ABase, uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                    bool AEnModeAutomatique);
// X better than Y: value first unless X needs a relaxation Y does not, then the distance, then
// the earlier position in the day; a relaxed place never beats an open one.
bool MeilleurCandidat(const TypeCandidatPlace& X, const TypeCandidatPlace& Y, uint32_t APlacesParJour);
// The distance of a course of ADuree places starting at APlace from the lunch break of its day
// when the calculator groups courses around it, else its position in the day.
uint32_t DistanceDansJournee(uint32_t APlace, uint32_t ADuree);
// The links of the course met over the weeks, and the most subject-constrained courses that one
// of its classes or parts (or a resource tied to them) holds.
TypeComptesRessourcesCours CompterRessourcesCours(TBaseXiBrv* ABase, uint32_t ANumeroCours, const TypeDomaine& ADomaine);
void CumulerComptesRessources(TypeComptesRessourcesCours& ACumul, const TypeComptesRessourcesCours& AComptes);
// The first subject constraint with AMatiere1 first and AMatiere2 second; Rien when none.
bool ContrainteEntreMatieres(TBaseXiBrv* ABase, uint32_t AMatiere1, uint32_t AMatiere2,
                             TypeIncompatibiliteMatiereClasse& AIncompatibilite);
// On the grid: ANombre the open places of ADomaine, ALaisses those left once the AJoursASucrer
// richest days are taken out.
void CompterPlacesParJour(const TValeursPlaces& AGrille, uint32_t AJoursASucrer, const TypeDomaine& ADomaine,
                          int32_t& ANombre, int32_t& ALaisses);

// Saturating score arithmetic: -2147483647 and 2147483647 absorb.
int32_t SommeUrgence(int32_t A, int32_t B);
int32_t ProduitUrgence(int32_t A, int32_t B);
