#pragma once
// Fields of Single values (type "SINGLE"): empty value 0, null when NaN.

#include "exchange/importdb/ArrayOfSingle.h"
#include "exchange/importdb/ChampClasse.h"

TLX_CHAMP(TChampSingle, float, TMethodesSingle, TArrayOfSingle)
