#pragma once
// Arrays of Boolean: False before True, never null, empty value False.

#include "foundation/serialisation/ArrayClasse.h"
#include "foundation/serialisation/MethodesTypesSimples.h"

TLX_ARRAY(TArrayOfBooleen, bool, TMethodesBooleen)
