#pragma once
// Fields of durations (type "TypeDuree"): empty value the zero duration, null when NaN.

#include "exchange/importdb/ArrayOfDuree.h"
#include "exchange/importdb/ChampClasse.h"

TLX_CHAMP(TChampDuree, TypeDuree, TMethodesDuree, TArrayOfDuree)
