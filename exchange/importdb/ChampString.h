#pragma once
// Fields of strings (type "STRING"): empty value and null value the empty string.

#include "exchange/importdb/ChampClasse.h"
#include "foundation/serialisation/ArrayOfString.h"

TLX_CHAMP(TChampString, String, TMethodesString, TArrayOfString)
