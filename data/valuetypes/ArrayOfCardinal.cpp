#include "data/valuetypes/ArrayOfCardinal.h"

TLX_CLASS_IMPL(TArrayOfCardinal)
TLX_CLASS_IMPL(TArrayOfNumero)

namespace {
struct TInitialisationUnite {
    TInitialisationUnite() { TArrayOfNumero::ClassInfo.DeclarerMetaInfoClasse(); }
} g_initialisationUnite;
} // namespace
