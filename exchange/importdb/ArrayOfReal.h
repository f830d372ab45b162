#pragma once
// Arrays of Double: null when NaN; the empty value 0.0 is not null.

#include "foundation/serialisation/ArrayClasse.h"
#include "foundation/serialisation/MethodesTypesSimples.h"

TLX_ARRAY(TArrayOfReal, double, TMethodesReal)
