#pragma once
// Arrays of base-and-table pairs (BaseEtTable.h), ordered by base.

#include "exchange/importdb/BaseEtTable.h"
#include "foundation/serialisation/ArrayClasse.h"

TLX_ARRAY(TArrayOfBaseEtTable, TypeBaseEtTable, TMethodesBaseEtTable)
