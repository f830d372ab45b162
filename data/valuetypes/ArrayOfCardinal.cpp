#include "data/valuetypes/ArrayOfCardinal.h"

TLX_CLASS_IMPL(TArrayOfCardinal)
TLX_CLASS_IMPL(TArrayOfNumero)

namespace {
struct TInitialisationArrayOfCardinal {
    TInitialisationArrayOfCardinal() { TArrayOfNumero::ClassInfo.DeclarerMetaInfoClasse(); }
} g_initialisationArrayOfCardinal;
} // namespace
