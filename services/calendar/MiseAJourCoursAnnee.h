#pragma once
// Carrying the courses, and what hangs on them, into moved school-year dates. Plain operations
// on the base, run inside the transaction of the year-parameters service or of the change of
// school year; the course writes go through the low-level course service of the base's list.
//
// Two situations:
//   - a change of year (new dates apart from the old ones): domains are cut at, or extended to,
//     the new number of weeks (MettreAJourCoursSurChangementAnnee);
//   - a modification of the current year (overlapping dates): every domain is shifted by whole
//     weeks with the year utility (DecalerCoursSurModificationAnnee,
//     DecalerSubstitutionsEtAnnulations).
//
// A course is deleted through the low-level path and unplaced by writing it back not placed on
// no week; the steps the low-level path has no form for (fathers made simple, a course placed
// back, the trial of a course's place) go through the course API.

#include "data/settings/ParametresBrv_Annee.h"
#include "foundation/calendar/Domaine.h"
#include "foundation/rtl/DateTime.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

class TBaseXiBrv;
class TServiceBrivel;
class TUtilitaireAnneeScolaire;

// The utility of a modification of the current year: from the former first week start L0 and
// last date D0 to the dates the base holds now.
TUtilitaireAnneeScolaire UtilitaireModificationAnnee(TBaseXiBrv* ABase, TDateTime AAncienPremierLundi,
                                                     TDateTime AAncienneDerniereDate);

// Course update of a change of year. N: weeks of the new year, A0: weeks of the former one.
// Fathers made simple (when asked) leave their unused distribution groups, generated class parts
// and the partitions no course or pupil uses to be deleted through their services.
void MettreAJourCoursSurChangementAnnee(TBaseXiBrv* ABase, bool AConserverLesCours,
                                        bool AConserverUniquementCoursSimples, bool ADepositionnerLesCours,
                                        bool AEnleverLesSalles, bool ADepersonnaliserCoursComplexes,
                                        bool AConserverLesPeriodes, const TypeDomaine& ADomaineReference1,
                                        const TypeDomaine& ADomaineReference2, int32_t ANombreSemaines,
                                        int32_t AAncienNombreSemaines, const TypeDomainesFrequences& ADomainesFrequences,
                                        bool ASupprimerCoursDeDomaineVide);

// Course shift of a modification of the year.
void DecalerCoursSurModificationAnnee(TBaseXiBrv* ABase, bool ASupprimerCoursDeDomaineVide,
                                      TDateTime AAncienPremierLundi, TDateTime AAncienneDerniereDate);

// The locked weeks, substitutions, substitute-like courses, cancellations, course memos, course
// tags and replacement requests carried by the shift; the substitutes and cancellations (of
// absences and by hand) of the grid days outside the year are then removed.
void DecalerSubstitutionsEtAnnulations(TBaseXiBrv* ABase, bool AChangementAnnee, TDateTime AAncienPremierLundi,
                                       TDateTime AAncienneDerniereDate);

// Runs AOperation with the compaction of the courses held (and, when the base has substitutions,
// the substitutes' updates of the cancellations made for room), so that the many course changes
// of a year's move are compacted once at the end; the holds are given back and the courses
// compacted whatever happened. Nothing is called when the base has no course.
void AvecCompactageDiffere(TBaseXiBrv* ABase, const std::function<void()>& AOperation);

// The number of periods linked to each calendar, by rank.
std::vector<size_t> PeriodesParCalendrier(TBaseXiBrv* ABase);
// The automatic courses of each calendar whose number of periods is no longer the one noted take
// their alternations again, over the whole year.
void ActualiserAlternancesDesCalendriersChanges(TBaseXiBrv* ABase, const std::vector<size_t>& AAvant);

// The placed weekly courses of the periods whose weeks changed fortnight from AAnciens to
// ANouveaux, that something now stands in the way of, deleted or taken off their weeks through
// the course API; their count. AService gives the transactions and the list of services.
int32_t VerifierCoursSurChangementFrequences(TServiceBrivel& AService, const TypeDomainesFrequences& AAnciens,
                                             const TypeDomainesFrequences& ANouveaux,
                                             bool ASupprimerCoursDeDomaineVide);
// The same for the given periods: the normal weekly courses placed over the whole weeks of one of
// them in their calendar, unless aligned on the whole year. Each candidate is taken off its weeks
// in a trial that is always rolled back; when something then stands at its place, it is deleted
// or taken off every week. A course the course API refuses to let go stays and is not counted.
int32_t VerifierCoursDesPeriodes(TServiceBrivel& AService, const std::vector<uint32_t>& APeriodes,
                                 bool ASupprimerCoursDeDomaineVide);
