#pragma once
// Lists of week domains, in insertion order: domains have no natural order, so the list has
// no sort. Searches compare the weeks 1-52 only.

#include "foundation/calendar/Domaine.h"
#include "foundation/collections/ListeDe.h"

using TypeListeDomaine = TypeListeDe<TypeDomaine>;
