#pragma once
// Fields of dates (type "TDateTime"): empty value 0, null when NaN.

#include "exchange/importdb/ChampClasse.h"
#include "exchange/importdb/ArrayOfDateTime.h"

TLX_CHAMP(TChampTDateTime, TDateTime, TMethodesDateTime, TArrayOfDateTime)
