#pragma once
// Arrays of durations: null when NaN; the comparison ignores the mode.

#include "foundation/serialisation/ArrayClasse.h"
#include "transport/orders/ParametresTransport.h"

TLX_ARRAY(TArrayOfDuree, TypeDuree, TMethodesDuree)
