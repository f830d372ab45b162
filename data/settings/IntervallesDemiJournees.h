#pragma once
// Where the morning ends and the afternoon begins around the lunch break, and how many of a
// course's places fall in the morning, between the half-days (the joker zone) and in the
// afternoon. The half-board and half-day constraints of the timetable engine ask this for each
// candidate placement. All values are places within one day, or counts of places.
//
// Limits of a day once a course is placed (FinMatin <= DebutSoir: a joker zone; otherwise the
// places from DebutSoir up to FinMatin excluded count for both half-days):
//
//     places:  ... | morning            | joker zone        | afternoon      | ...
//                  |  < FinMatin        | FinMatin..        | >= DebutSoir   |
//                                         DebutSoir - 1

#include "data/settings/TypesGrille.h"
#include "data/valuetypes/BitSet.h"
#include "foundation/rtl/Set.h"

#include <cstdint>

struct TypeLimitesDemiJournees {
    uint32_t FinMatin = 0;  // the first place that is no longer morning
    uint32_t DebutSoir = 0; // the first place of the afternoon
    friend bool operator==(const TypeLimitesDemiJournees&, const TypeLimitesDemiJournees&) = default;
};

// The fields ending in PlusTrous measure the course's extent from its first to its last place,
// holes included; the others add up the runs of places the course really occupies.
struct TypeDJEmpietees {
    uint32_t NbPlacesMatinPlusTrous = 0;
    uint32_t NbPlacesMatin = 0;
    uint32_t NbPlacesJokerMatin = 0;
    uint32_t NbPlacesJoker = 0;
    uint32_t NbPlacesJokerSoir = 0;
    uint32_t NbPlacesSoirPlusTrous = 0;
    uint32_t NbPlacesSoir = 0;
    uint32_t NbPlacesJourneePlusTrous = 0;
    uint32_t NbPlacesJournee = 0;
    friend bool operator==(const TypeDJEmpietees&, const TypeDJEmpietees&) = default;
};

// The places a course occupies, relative to its position: bit k is the day's place
// position + k. A relative place above 255 is not occupied.
using TypePlacesOccupeesCours = TSet<uint8_t, 0, 255>;

// Adds each field of AAjout to the same field of AResultat.
void AjouterDJEmpietees(TypeDJEmpietees& AResultat, const TypeDJEmpietees& AAjout);

// FinMatin: the smallest of FFinDemiPension and the starts of the usable services among
// AServices (0 to 3); DebutSoir: the largest of FDebutDemiPension and their ends. A service is
// usable when ALongueur is 0 or it does not overlap the places ADebut to ADebut + ALongueur - 1.
void CalculerLimitesDemiJournees(const TypeDemiPension& ADemiPension, const BitSet& AServices, uint32_t ADebut,
                                 uint32_t ALongueur, TypeLimitesDemiJournees& ALimites);

// The counts of the course whose relative places APremiere to ADerniere lie from the day's
// place APosition + APremiere on. With AEnBloc the course is one run from first to last;
// otherwise the runs are the maximal runs of occupied places between the first and the last,
// both taken as occupied, each counted as one block and summed. A joker count is 0 for a
// half-board period whose start is after its end; every count is 0 when ADerniere < APremiere.
void CalculerDJEmpietees(const TypeDemiPension& ADemiPension, uint32_t APosition, uint32_t APremiere,
                         uint32_t ADerniere, const TypePlacesOccupeesCours& AOccupees,
                         const TypeLimitesDemiJournees& ALimites, bool AEnBloc, TypeDJEmpietees& AResultat);
