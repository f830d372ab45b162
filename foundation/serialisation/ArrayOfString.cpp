#include "foundation/serialisation/ArrayOfString.h"

TLX_CLASS_IMPL(TArrayOfString)

namespace {
// The unit's initialisation: arrays of strings can be read before this process has written
// any.
struct TInitialisationArrayOfString {
    TInitialisationArrayOfString() { TArrayOfString::ClassInfo.DeclarerMetaInfoClasse(); }
} g_initialisationArrayOfString;
} // namespace
