#pragma once
// This product's text-message templates: the family's table, unchanged.

#include "tables/schoollife/TableCP_SMSType.h"

class TXiSMSType : public TXiSMSTypeCP {
    TLX_CLASS(TXiSMSType, TXiSMSTypeCP)
};
