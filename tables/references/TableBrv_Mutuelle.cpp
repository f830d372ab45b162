#include "tables/references/TableBrv_Mutuelle.h"

TLX_CLASS_IMPL(TXiMutuelle_Base)
TLX_CLASS_IMPL(TXiMutuelle)
