#pragma once
// The kinds of people a published item or event is meant for, as one byte.

#include "data/valuetypes/GenreEspace.h"
#include "foundation/rtl/Set.h"

using TypeListeInternetPublics = TSet<TypeGenreInternetPublic>;
static_assert(sizeof(TypeListeInternetPublics) == 1);
