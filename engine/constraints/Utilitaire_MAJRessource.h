#pragma once
// The resources whose occupation must be recounted. Occupation rates are recomputed lazily:
// whatever changes a course, a resource or the timetable marks the resources concerned, and
// the occupation table recomputes a marked resource when it is read, then takes its mark off.
// One sorted set of article numbers per resource kind, engine-wide, main thread only.
//
// Inside a transaction of the current base a mark cannot be taken off unless forced: a
// rollback could bring back the state the mark stands for. The occupation table forces the
// removal when it recomputes a resource; its rollback record marks the resource again if the
// transaction is rolled back.

#include "data/valuetypes/GenreRessource.h"

#include <cstdint>

class TBaseXiBrv;

// Empties the five sets (when the occupation table is created).
void ViderRessourcesAMettreAJour();
// The same, when the occupation table goes and at shutdown.
void InitialiserRessourcesAMettreAJour();

void MarquerRessourceAMettreAJour(TBaseXiBrv* ABaseXi, TypeGenreRessource AGenre, uint32_t ANumero);
// Whether the mark was there and is now off; False, the mark kept, inside a transaction of the
// current base unless AForcer.
bool RetirerRessourceAMettreAJour(TypeGenreRessource AGenre, uint32_t ANumero, bool AForcer);
// Every resource of every kind linked to the course, whatever the weeks of the links.
void MarquerRessourcesDuCours(TBaseXiBrv* ABaseXi, uint32_t ANumeroCours);
void MarquerRessourcesDuCoursCourant(TBaseXiBrv* ABaseXi);
// Every article of the kind's table in the current base.
void MarquerToutesRessourcesDuGenre(TypeGenreRessource AGenre);
void MajSuperpositionToutesRessources();
// RetirerRessourceAMettreAJour, not forced, for the current article of the kind's table.
void RetirerRessourceCouranteDuGenre(TypeGenreRessource AGenre);

// Read by the occupation table.
bool RessourceAMettreAJour(TypeGenreRessource AGenre, uint32_t ANumero);
const TypeEnsembleCardinal& RessourcesAMettreAJour(TypeGenreRessource AGenre);
