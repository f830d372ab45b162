#pragma once
// Arrays of strings: elements compare as text ignoring case in the user's locale, travel as
// strings, and are null when empty. Declared in the registry when the program starts, as the
// array class of "STRING".

#include "foundation/serialisation/ArrayClasse.h"
#include "foundation/serialisation/MethodesTypesSimples.h"

TLX_ARRAY(TArrayOfString, String, TMethodesString)
