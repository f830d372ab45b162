#pragma once
// Fields of Cardinal values (type "CARDINAL"): empty value 0, never null.

#include "data/valuetypes/ArrayOfCardinal.h"
#include "exchange/importdb/ChampClasse.h"

TLX_CHAMP(TChampCardinal, uint32_t, TMethodesCardinal, TArrayOfCardinal)
