#pragma once
// The mail templates of the school base: the family's table, unchanged.

#include "tables/messaging/TableCP_MailType.h"

class TXiMailType : public TXiMailTypeCP {
    TLX_CLASS(TXiMailType, TXiMailTypeCP)
};
