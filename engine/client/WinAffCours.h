#pragma once
// The labels of the course sheet for the current course of the current base, and its head
// count. A label of a course that does not exist is empty.

#include "foundation/collections/EnsembleDe.h"
#include "foundation/rtl/String.h"

#include <cstdint>
#include <span>

class TJeuDeContraintesCours;

// The abbreviations of the distribution modes of a father course.
inline constexpr const char16_t* WinAffCours_RS_RepartitionStd_Abrev = u"S";
inline constexpr const char16_t* WinAffCours_RS_RepartitionAlt_Abrev = u"A";
inline constexpr const char16_t* WinAffCours_RS_RepartitionStdQ__Abrev = u"SQ";
inline constexpr const char16_t* WinAffCours_RS_RepartitionAltQ_Abrev = u"AQ";
inline constexpr const char16_t* WinAffCours_RS_RepartitionStdPermut_Abrev = u"3G";
inline constexpr const char16_t* WinAffCours_RS_RepartitionClasseQ_Abrev = u"CQ";
inline constexpr const char16_t* WinAffCours_RS_FicCoursPersoAbrev = u"P";

// Two spaces and the start time of the course's place within its day, for a placed (or
// imposed) course; empty otherwise.
String LibelleHeureDebutCoursCourant();
// The long name of the day of a placed (or imposed) course's place; empty otherwise.
String LibelleJourCoursCourant();
// The course's weeks; with AMarquer, " *" after them when one of its teacher links names an
// alternation that is neither the empty predefined one nor the course's own.
String LibelleSemainesCoursCourant(bool AMarquer);
// How an alternation is shown: "Q1 (26/52)", "Q1" or "26/52" (numerator over the year's weeks).
enum TypeLibelleAlternance : uint8_t { LA_CodeEtFraction, LA_Code, LA_Fraction };
// The weeks label for a course on the empty predefined alternation, else its alternation shown as
// asked. With AMarquer, " *" when a child of a father course uses another alternation, or under
// the rule of the weeks label.
String LibelleAlternanceCoursCourant(TypeLibelleAlternance AGenre, bool AMarquer);
// The course's weighting as a coefficient ("1.5", "3/2"); with AMarquer, " *" when a child of a
// father course has another weighting, or one of its teacher links carries one (neither 0 nor
// the standard one) other than the course's.
String LibellePonderationCoursCourant(bool AMarquer);
// The abbreviation of a father course's real distribution mode; empty for other courses.
String LibelleRepartitionCoursCourant();
// The label of the course's modality.
String LibelleModaliteCoursCourant();
// The head counts of the course's groups for the first week of G_DomaineSemainesClient, then
// those of its classes and parts that are not members of one of those groups; the first
// negative count met (a count that means nothing) instead of the sum.
int32_t EffectifCoursCourant();

// The sites the course sheet offers: every site (in number order) starts possible; for each
// course given (made current in turn, the cursor put back), the sites the constraint set finds
// impossible for it (structural reason included, over G_DomaineSemainesClient) move from the
// possible to the impossible ones.
extern TypeEnsembleCardinal G_SitesPossiblesCours;
extern TypeEnsembleCardinal G_SitesImpossiblesCours;
void CalculerSitesDesCours(TJeuDeContraintesCours& AJeu, std::span<const uint32_t> ACours, bool APourSelectionSalle);
