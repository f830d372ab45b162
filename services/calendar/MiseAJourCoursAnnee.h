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
// The course service of this server has no named operations yet: a course is deleted through
// the low-level path and unplaced by writing it back not placed on no week.

#include "data/settings/ParametresBrv_Annee.h"
#include "foundation/calendar/Domaine.h"
#include "foundation/rtl/DateTime.h"

#include <cstdint>

class TBaseXiBrv;
class TUtilitaireAnneeScolaire;

// The utility of a modification of the current year: from the former first week start L0 and
// last date D0 to the dates the base holds now.
TUtilitaireAnneeScolaire UtilitaireModificationAnnee(TBaseXiBrv* ABase, TDateTime AAncienPremierLundi,
                                                     TDateTime AAncienneDerniereDate);

// Course update of a change of year. N: weeks of the new year, A0: weeks of the former one.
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

// The locked weeks, substitutions, cancellations and course memos carried by the shift.
void DecalerSubstitutionsEtAnnulations(TBaseXiBrv* ABase, bool AChangementAnnee, TDateTime AAncienPremierLundi,
                                       TDateTime AAncienneDerniereDate);
