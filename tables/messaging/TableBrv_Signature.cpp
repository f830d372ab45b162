#include "tables/messaging/TableBrv_Signature.h"

TLX_CLASS_IMPL(TXiSignature)
