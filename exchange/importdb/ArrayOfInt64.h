#pragma once
// Arrays of Int64: signed order, never null, empty value 0.

#include "foundation/serialisation/ArrayClasse.h"
#include "foundation/serialisation/MethodesTypesSimples.h"

TLX_ARRAY(TArrayOfInt64, int64_t, TMethodesInt64)
