#pragma once
// Client-side routines over the class structure of the current base: the purge of the groups,
// class parts and partitions that distributions and imports generated and that nothing uses any
// more, and the recolouring of every class's parts. Writes go through the service helpers
// (ServicesClient.h) and share their failure rule; the purge deletes what it can.

// 1. groups created by a distribution (never the table's default group) with no course over
//    G_DomaineSemainesClient; 2. class parts generated for a subject, by hand-made generation or
//    by the administration import, with no course over those weeks and no pupil over the school
//    year; 3. partitions none of whose parts is used by a course. Each deletion runs only when it
//    has something to delete (parts and partitions with the base's per-pupil setting). True when
//    every deletion that ran succeeded.
bool PurgerStructuresGenereesInutilisees();

// IServicePartition.MettreAJourCouleurDeClasse for every class of the class index; True when
// every call succeeded.
bool MettreAJourCouleursDesClasses();
