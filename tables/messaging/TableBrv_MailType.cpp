#include "tables/messaging/TableBrv_MailType.h"

TLX_CLASS_IMPL(TXiMailType)
