#pragma once
// Fields of object references (the class TObject's entry): null when nil. A field made with
// ALibererValeurs frees the objects it drops; a table asks for that only for a published
// field that says so, and never in a transient table.

#include "exchange/importdb/ArrayOfObject.h"
#include "exchange/importdb/ChampClasse.h"

TLX_CHAMP(TChampObject, TObject*, TMethodesObject, TArrayOfObject)
