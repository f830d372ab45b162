#include "foundation/serialisation/Parametres.h"

TLX_CLASS_IMPL(TParametreBooleen)
TLX_CLASS_IMPL(TParametreCardinal)
TLX_CLASS_IMPL(TParametreDateTime)
TLX_CLASS_IMPL(TParametreDomaine)
TLX_CLASS_IMPL(TParametreInt64)
TLX_CLASS_IMPL(TParametreInteger)
TLX_CLASS_IMPL(TParametreReal)
TLX_CLASS_IMPL(TParametreString)

namespace {
// The unit's initialisation: parameters can be read before this process has written any, and
// each value type names its parameter class from the start.
struct TInitialisationParametres {
    TInitialisationParametres() {
        for (TClasseParametre classe :
             {&TParametreBooleen::ClassInfo, &TParametreCardinal::ClassInfo, &TParametreDateTime::ClassInfo,
              &TParametreDomaine::ClassInfo, &TParametreInt64::ClassInfo, &TParametreInteger::ClassInfo,
              &TParametreReal::ClassInfo, &TParametreString::ClassInfo})
            classe->DeclarerMetaInfoClasse();
    }
} g_initialisationParametres;
} // namespace
