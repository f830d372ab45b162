// The test school base's classes (storedtables/tests/BaseBrvEssai.h), registered once in a
// program: the targets that open such a base share this file (TLX_FUZZ_BASE_BRV in
// CMakeLists.txt), and the replay program holds it once for all of them.

#include "storedtables/tests/BaseBrvEssai.h"

TLX_CLASS_IMPL(TBaseXiBrvEssai)
TLX_CLASS_IMPL(TPersonnalisationBrvEssai)
TLX_CLASS_IMPL(TNetBaseBrvEssai)
