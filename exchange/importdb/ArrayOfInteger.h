#pragma once
// Arrays of Integer: signed order, never null, empty value 0.

#include "foundation/serialisation/ArrayClasse.h"
#include "foundation/serialisation/MethodesTypesSimples.h"

TLX_ARRAY(TArrayOfInteger, int32_t, TMethodesInteger)
