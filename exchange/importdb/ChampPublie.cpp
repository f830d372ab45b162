#include "exchange/importdb/ChampPublie.h"

TLX_CLASS_IMPL(TChampPublie)
TLX_CLASS_IMPL(TListeChampsPublies)
