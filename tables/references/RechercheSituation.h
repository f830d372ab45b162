#pragma once
// Whether the base in service (the current base number's) holds a situation of that national
// code, for the import of the national nomenclature: it updates that situation rather than
// creating a second one. The situations table is left where the search in the code's order
// put it: after True, the current article (FNumeroArticleCourant) is the situation found and
// the window holds it; after False, the window holds the article at that rank, if any.
// False without a base in service or a situations table.

#include "foundation/rtl/String.h"

bool ChercherSituationParCodeSconet(const String& ACode);
