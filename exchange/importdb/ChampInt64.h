#pragma once
// Fields of Int64 values (type "INT64"): empty value 0, never null.

#include "exchange/importdb/ArrayOfInt64.h"
#include "exchange/importdb/ChampClasse.h"

TLX_CHAMP(TChampInt64, int64_t, TMethodesInt64, TArrayOfInt64)
