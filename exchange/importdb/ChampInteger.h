#pragma once
// Fields of Integer values (type "INTEGER"): empty value 0, never null.

#include "exchange/importdb/ArrayOfInteger.h"
#include "exchange/importdb/ChampClasse.h"

TLX_CHAMP(TChampInteger, int32_t, TMethodesInteger, TArrayOfInteger)
