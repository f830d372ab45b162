#pragma once
// Fields of Single values (type "SINGLE"): empty value 0, null when NaN.

#include "exchange/importdb/ChampClasse.h"
#include "exchange/importdb/ArrayOfSingle.h"

TLX_CHAMP(TChampSingle, float, TMethodesSingle, TArrayOfSingle)
