#pragma once
// The letter headers of the school base: the common table, unchanged.

#include "tables/establishment/TableCP_Entete.h"

class TXiEntete : public TXiEnteteCP {
    TLX_CLASS(TXiEntete, TXiEnteteCP)
};
