#pragma once
// Routines over the class structure of a base: the purge of the groups, class parts and
// partitions that distributions and imports generated and that nothing uses any more, and the
// recolouring of every class's parts. The client's forms work on the current base and write
// through the service helpers (ServicesClient.h), sharing their failure rule; the purge deletes
// what it can.

#include "foundation/calendar/Domaine.h"

#include <cstdint>
#include <functional>
#include <span>

class TBaseXiBrv;

// The deletions a purge asks for, each given what it collected (parts and partitions also the
// base's per-pupil setting); false when a deletion failed.
struct TSuppressionsStructuresGenerees {
    std::function<bool(std::span<const uint32_t>)> Groupes;
    std::function<bool(std::span<const uint32_t>, bool)> Parties;
    std::function<bool(std::span<const uint32_t>, bool)> Partitions;
};

// 1. groups created by a distribution (never the table's default group) with no course over
//    ASemaines; 2. class parts generated for a subject, by hand-made generation or by the
//    administration import, with no course over those weeks and no pupil over the school year;
//    3. partitions none of whose parts is used by a course (nor, with AGarderPartitionsAvecEleves,
//    has a pupil over the school year). Each deletion runs only when it has something to delete.
//    True when every deletion that ran succeeded.
bool PurgerStructuresGenereesInutilisees(TBaseXiBrv* ABase, const TypeDomaine& ASemaines,
                                         const TSuppressionsStructuresGenerees& ASuppressions,
                                         bool AGarderPartitionsAvecEleves = false);
// The same on the current base over G_DomaineSemainesClient, through the service helpers.
bool PurgerStructuresGenereesInutilisees();

// IServicePartition.MettreAJourCouleurDeClasse for every class of the class index; True when
// every call succeeded.
bool MettreAJourCouleursDesClasses();
