#pragma once
// Arrays of counted interface references, ordered by identity, null when none.

#include "foundation/serialisation/ArrayClasse.h"
#include "transport/orders/ParametresTransport.h"

TLX_ARRAY(TArrayOfInterface, ComPtr<IInterface>, TMethodesInterface)
