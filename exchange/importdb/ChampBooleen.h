#pragma once
// Fields of Boolean values (type "BOOLEAN"): empty value False, never null.

#include "exchange/importdb/ArrayOfBooleen.h"
#include "exchange/importdb/ChampClasse.h"

TLX_CHAMP(TChampBooleen, bool, TMethodesBooleen, TArrayOfBooleen)
