// The class descriptors of the stored-table tests' classes the merge tests use.

#include "storedtables/tests/BaseBrvEssai.h"

TLX_CLASS_IMPL(TBaseXiBrvEssai)
TLX_CLASS_IMPL(TPersonnalisationBrvEssai)
TLX_CLASS_IMPL(TNetBaseBrvEssai)
