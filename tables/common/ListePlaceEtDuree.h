#pragma once
// An ordered list of places of the weekly grid with their lengths, week kinds and weeks, with
// copy on write (tables/common/ListeValeurs.h). The queries of council sessions fill one with
// Clear, then Append, and hand the positions on with Items.

#include "data/valuetypes/PlaceEtDuree.h"
#include "tables/common/ListeValeurs.h"

using TPlaceEtDureeDynArray = std::vector<TypePlaceEtDuree>;
using TypeListePlaceEtDuree = TListeValeurs<TypePlaceEtDuree>;

extern template class TListeValeurs<TypePlaceEtDuree>;
