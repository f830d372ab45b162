#pragma once
// Fields of Boolean values (type "BOOLEAN"): empty value False, never null.

#include "exchange/importdb/ChampClasse.h"
#include "exchange/importdb/ArrayOfBooleen.h"

TLX_CHAMP(TChampBooleen, bool, TMethodesBooleen, TArrayOfBooleen)
