#pragma once
// Arrays of dates: null when NaN; the empty value 0 is not null.

#include "foundation/serialisation/ArrayClasse.h"
#include "foundation/serialisation/MethodesTypesSimples.h"

TLX_ARRAY(TArrayOfDateTime, TDateTime, TMethodesDateTime)
