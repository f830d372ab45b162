#pragma once
// Fields of dates (type "TDateTime"): empty value 0, null when NaN.

#include "exchange/importdb/ArrayOfDateTime.h"
#include "exchange/importdb/ChampClasse.h"

TLX_CHAMP(TChampTDateTime, TDateTime, TMethodesDateTime, TArrayOfDateTime)
