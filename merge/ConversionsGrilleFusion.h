#pragma once
// The conversions of the counts of a timetable's constraints (places and sequences of the
// grid) from a source grid into a destination grid, and the fitting of a duration to the
// destination's places. A count of source places becomes the whole number of destination
// places they last, times the run's duration ratio:
//
//     source 1 h places, destination 55 min places, ratio 1:   3 places -> 180 / 55 -> 3
//
// A zero count means no constraint and stays zero. The ratio is one value for the process (a
// merge runs alone); the conversion run sets it before and puts 1 back after, whatever happens.

#include "data/valuetypes/Duree.h"

#include <cstdint>

class TBaseXiBrv;
struct TypeParametreTlxFusion;

namespace conversions_grille_fusion {

double RapportConversionDureeEnCours();
void DefinirRapportConversionDuree(double ARapport);

// The whole number of destination places that ANombre source places last.
uint32_t ConvertirNombrePlaces(uint32_t ANombre, TBaseXiBrv* ASrc, TBaseXiBrv* ADest);
// AMinutes down to a whole number of destination places (at least one place for a non-zero
// value); False when it already was one.
bool ArrondirMinutesALaPlace(int32_t& AMinutes, TBaseXiBrv* ADest);
// ADuree times the ratio, fitted to the destination's places as above; True when it did not
// fit.
bool AjusterDureeALaGrille(TypeDuree& ADuree, TBaseXiBrv* ADest);
// The midday place of a grid: the middle of its lunch break, rounded down.
uint32_t PlaceMidi(TBaseXiBrv* ABase);

// A day maximum and the morning and afternoon maxima, each at most what the destination's
// day (its morning, its afternoon) holds and never above the day maximum.
void ConvertirMaximumsHoraires(uint32_t& AMaxJour, uint32_t& AMaxMatin, uint32_t& AMaxApresMidi,
                               TBaseXiBrv* ADest, TBaseXiBrv* ASrc);
// Shortened days: the days at most the destination's days; the places cut at the start of
// the day grow by the sequences the destination adds before the source's first one, those cut
// at the end by the sequences it has after the source's last one.
void ConvertirJourneesEcourtees(uint32_t& AJoursPlusTot, uint32_t& AHeuresPlusTot, uint32_t& AJoursPlusTard,
                                uint32_t& AHeuresPlusTard, const TypeParametreTlxFusion& AParametres,
                                TBaseXiBrv* ADest, TBaseXiBrv* ASrc);

} // namespace conversions_grille_fusion
