#pragma once
// Fields of interface references (type "IINTERFACE"): counted, never released otherwise, null when none.

#include "exchange/importdb/ArrayOfInterface.h"
#include "exchange/importdb/ChampClasse.h"

TLX_CHAMP(TChampInterface, ComPtr<IInterface>, TMethodesInterface, TArrayOfInterface)
