#pragma once
// Fields of Double values (type "REAL"): empty value 0, null when NaN.

#include "exchange/importdb/ArrayOfReal.h"
#include "exchange/importdb/ChampClasse.h"

TLX_CHAMP(TChampReal, double, TMethodesReal, TArrayOfReal)
