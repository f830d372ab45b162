#pragma once
// Values derived from the year and grid settings of the engine's current base:
// - the weeks still open (outside closed periods) for the whole year and for each calendar;
// - the flag of each course that says whether it takes part in the period worked on
//   (DansDomaine), written straight into the courses table;
// - the bounds of the lunch services of the grid, as places of the day.
//
// The open weeks are kept per calendar rank: entry 0 for the year as a whole, entry k for the
// calendar of rank k. The table has at least three entries and one more than the calendars of
// the base, so that a base with more than two calendars keeps each one apart. The state is
// process-wide and lasts until the next ActualiserDomainesAnnee, InitialiserDomainesNonClotures
// or CalculerDomainesNonClotures.

#include "foundation/calendar/Domaine.h"

#include <cstdint>

class TBaseXiBrv;

// Copies the year's weeks; with a base loaded, takes its whole-year period as the default
// period, recomputes every course's flag and the closed weeks per calendar; then
// InitialiserDomainesNonClotures.
void ActualiserDomainesAnnee();
// Every entry := the year's weeks.
void InitialiserDomainesNonClotures();
// Entry k := the year's weeks outside the closed periods of calendar k, widened to the whole
// periods of that calendar they touch; entry 0 := the year's weeks less those closed in every
// calendar (kept within the year settings' weeks when that removes any).
void CalculerDomainesNonClotures();
// The open weeks of that rank (0: the whole year); empty beyond the table.
TypeDomaine DomaineNonCloture(uint32_t ARang);
uint32_t NombreDomainesNonClotures();
TypeDomaine DomaineAnneeCopie();
uint32_t PeriodeParDefaut();

// Recomputes DansDomaine of a normal-teaching course (a child stands for its father) for
// the period APeriode (0: the default period).
void CalculerDansDomaineCours(TBaseXiBrv* ABase, uint32_t ACours, uint32_t APeriode);
void CalculerDansDomaineCoursNumero(uint32_t ACours);
// Every course in number order with the default period; the current course is put back.
void CalculerDansDomaineTousCours(TBaseXiBrv* ABase);
void CalculerDansDomaineTousCoursPourPeriode(uint32_t APeriode);

// Among the active lunch services: the smallest start and end (from PlacesParJour, so
// PlacesParJour when none is active) and the greatest start and end (0 when none).
uint32_t PremierDebutServiceDemiPension();
uint32_t DernierDebutServiceDemiPension();
uint32_t PremiereFinServiceDemiPension();
uint32_t DerniereFinServiceDemiPension();
// Green when the lunch break is managed, magenta otherwise.
int32_t CouleurDemiPension();
// The shortest service among the first ones that are active (up to the first inactive one),
// counting only those that end after they start; 0 when the break is not managed or none counts.
uint32_t DureeMinServiceDemiPension();
