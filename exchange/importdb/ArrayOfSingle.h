#pragma once
// Arrays of Single: null when NaN; the empty value 0.0 is not null.

#include "foundation/serialisation/ArrayClasse.h"
#include "transport/orders/ParametresTransport.h"

TLX_ARRAY(TArrayOfSingle, float, TMethodesSingle)
