#pragma once
// From distributed precisions to sessions. The session-generation information is built from
// the precisions and their solution, checked against the course and its mode, and handed to the
// complex-course service, which creates partitions, parts, groups and child courses. Parts to
// create travel as two arrays, the subject parts first; the pupil entities that designate parts
// to create refer to positions in the two arrays joined in that order.
//
// Conversion of a part to generate (MatiereLiee) into the kind of part the service makes:
//
//     MatiereLiee   GenreAuto          ValeurAuto
//     > 0           GAPMatiere         the subject
//     0             GAPAutre           0
//     -1 / -2       GAPDedoublement    1 / 2
//     -3 / -4       GAPFillesGarcons   2 / 1
//
// Also the final group of a session (the group that stands for its pupils in the exports).

#include "declarations/courses/InfoGenerationSeances.h"
#include "engine/complexcourses/UtilitaireBrv_PrecisionCoursComplexe.h"

#include <cstdint>

class TBaseXiBrv;

class TInfoGenerationFromPrecisions : public TInfoGenerationSeances {
public:
    TInfoGenerationFromPrecisions(TBaseXiBrv* ABase, const TPrecisionsCoursComplexe& APrec,
                                  TypeModeRepartitionCours AMode);
};

// The part to create that a part to generate becomes.
TypeInfoPartie InfoPartieDePartieGeneree(const TGroupeDePrecision::TypePartieGeneree& APartie);

// The checks before generation; ERepartitionCoursComplexe on failure. False when the mode
// generates nothing.
bool VerifierInfoGeneration(TBaseXiBrv* ABase, const TInfoGenerationSeances& AInfo);
// Creates the sessions through the complex-course service; False when the service refuses.
// The groups made are marked extracted and name the precisions' groups (FNomGroupeGenere).
bool GenererSeances(TBaseXiBrv* ABase, const TInfoGenerationSeances& AInfo, TPrecisionsCoursComplexe& APrecisions);
// The final group of a session through the service, marked extracted.
uint32_t ChercherGroupeFinal(TBaseXiBrv* ABase, uint32_t ASeance, const String& APrefixe, uint32_t AMatiere);
bool SeanceAGroupeFinal(TBaseXiBrv* ABase, uint32_t ASeance, const TypeDomaine& ADomaine);
// 0 when the session needs none or anything fails.
uint32_t GroupeFinalDeSeance(TBaseXiBrv* ABase, uint32_t ASeance, const TypeDomaine& ADomaine);

// Lookups over the alternations and the calendar periods of the engine's current base, for the
// exports, the merge of bases and the forms. Each keeps, or puts back, the current article of
// the table it reads, unless it says it makes one current.

// The alternation of that code becomes current; False when none has it.
bool ChercherAlternanceParCode(const String& ACode);
int32_t NombreAlternances();
String CodeAlternanceCourante();
// Empty for a number that is no alternation.
String CodeAlternance(uint32_t AAlternance);
// The first period linked to the calendar (in the links' order) that starts at that week
// (1 to 52) becomes current; False when none does.
bool AccederPeriodeParPremiereSemaine(uint32_t ACalendrier, uint32_t ASemaine);
// The periods linked to the calendar counted in the periods' key order up to APeriode, which
// counts when linked; 0 when APeriode does not exist.
int32_t RangPeriodeDansCalendrier(uint32_t ACalendrier, uint32_t APeriode);
// Empty for a period that does not exist.
TypeDomaine DomainePeriodeCalendrier(uint32_t APeriode);
int32_t NombrePeriodesCalendrier();
// The whole-year period by its resource label, never its stored one; empty when the period
// does not exist.
String LibellePeriodeCalendrier(uint32_t APeriode);
