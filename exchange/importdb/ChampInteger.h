#pragma once
// Fields of Integer values (type "INTEGER"): empty value 0, never null.

#include "exchange/importdb/ChampClasse.h"
#include "exchange/importdb/ArrayOfInteger.h"

TLX_CHAMP(TChampInteger, int32_t, TMethodesInteger, TArrayOfInteger)
