#pragma once
// Helpers over the classes and class parts of pupils of the engine's current base, for the
// imports, the exports and the forms.

#include <cstdint>

#include "data/valuetypes/GenreRessource.h"

class TBaseXiBrv;

// Called with the resource made current in its table; True stops the walk.
using TRappelRessourceEleve = bool (*)(TBaseXiBrv* ABase, void* AData);

// Whether the pupil's class over the school year (as of today) belongs to the school;
// ADefaut when the pupil has no class or it cannot be read.
bool ClasseDeLEleveDansEtablissement(uint32_t AEleve, uint32_t AEtablissement, bool ADefaut);
// For classes and class parts only (False otherwise): the pupil's links to resources of that
// kind, all dates, in resource order; each resource is made current and handed to the
// callback, which may change the links. Stops at the first True and returns it. The current
// articles of the resource and link tables are put back.
bool ParcourirRessourcesDeLEleve(TypeGenreRessource AGenre, uint32_t AEleve, TRappelRessourceEleve ARappel,
                                 void* AData);
bool ParcourirPartiesDeLEleve(uint32_t AEleve, TRappelRessourceEleve ARappel, void* AData);
// The same for the current pupil of the pupils table.
bool ParcourirPartiesDeLEleveCourant(TRappelRessourceEleve ARappel, void* AData);
// The largest number of resources of that kind a pupil belongs to during the school year; 0
// without pupils.
int32_t NombreMaxRessourcesParEleve(TypeGenreRessource AGenre);
