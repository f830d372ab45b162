#pragma once
// The signatures of the school base: the family's table, unchanged.

#include "tables/messaging/TableCP_Signature.h"

class TXiSignature : public TXiSignatureCP {
    TLX_CLASS(TXiSignature, TXiSignatureCP)
};
