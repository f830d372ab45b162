#pragma once
// Questions on a resource of the current course of the current base (BaseXiMoteur).

#include "data/valuetypes/GenreRessource.h"

#include <cstdint>

// For a teacher or a room: whether its largest number of links with the current course in one
// week (weeks 1 to 52) is below the number of courses it can hold at once. False for other
// genres and missing resources.
bool RessourceNonSaturee(TypeGenreRessource AGenre, uint32_t ANumero);
