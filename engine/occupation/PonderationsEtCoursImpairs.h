#pragma once
// Weightings of the hours of courses and the share of "odd" courses.
//
// A weighting is a fraction Numerateur / Denominateur that multiplies the hours a course counts
// for in a teacher's service; a teacher link may carry its own. An odd course is one whose
// length is not a whole number of sequences: when they are rare the solver's CoursImpair
// criterion is kept, otherwise it is switched off (its default weight becomes 0).

#include "data/valuetypes/Duree.h"
#include "data/valuetypes/GenreRessource.h"
#include "foundation/rtl/String.h"

#include <cstdint>

class TBaseXiBrv;

// (odd × 100) div total over the normal-teaching courses that are not children; 0 without any.
// The course cursor is not moved.
int32_t PourcentageCoursImpairs(TBaseXiBrv* ABase);
// 0 when the odd courses reach 10 %, otherwise the country's default weight of CoursImpair.
int32_t PoidsCoursImpairsParDefaut(TBaseXiBrv* ABase);

// An exact search by value; the weighting found becomes current.
bool ChercherPonderation(TBaseXiBrv* ABase, double ANumerateur, double ADenominateur);
double CoefficientPonderationCourante(TBaseXiBrv* ABase);
TypeDuree DureeFoisReel(TypeDuree ADuree, double AFacteur);
// The duration under the weighting of the current link (a teacher link's own, else its current
// course's); the zero duration when there is none. The weighting found is left current.
TypeDuree DureePonderee(TBaseXiBrv* ABase, TypeGenreRessource AGenreRelation, TypeDuree ADuree);
// False for a missing weighting; True for the default one when accepted; otherwise whether it
// or a weighting of the same coefficient came from STS-Web. ANumerateurNul: its numerator is 0
// (False for a missing weighting). The weighting cursor is not moved.
bool PonderationIssueDeSTSWEB(TBaseXiBrv* ABase, uint32_t ANumero, bool AAccepterDefaut, bool& ANumerateurNul);
bool CoefficientPresentDansSTSWEB(TBaseXiBrv* ABase, double ACoefficient);
// "1,5" or "3/2", in the process's number format.
String TexteCoefficient(double ANumerateur, double ADenominateur);
// Empty for a missing weighting.
String TexteCoefficientPonderation(TBaseXiBrv* ABase, uint32_t ANumero);
String TexteCoefficientPonderationCourante(TBaseXiBrv* ABase);
