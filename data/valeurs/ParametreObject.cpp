#include "data/valeurs/ParametreObject.h"

TLX_CLASS_IMPL(TParametreObject)

namespace {
// The unit's initialisation: object parameters can be read from the start.
struct TInitialisationUnite {
    TInitialisationUnite() { TParametreObject::ClassInfo.DeclarerMetaInfoClasse(); }
} g_initialisationUnite;
} // namespace

TParametreObject::TParametreObject(const String& ANom, TObject* AValeur) : _PARAM_Classe(ANom, AValeur) {
    LibererValeur = true;
}

void TParametreObject::Assign(TCustomParametre* ASource) {
    if (!ASource || ASource == this) return;
    _PARAM_Classe::Assign(ASource);
    LibererValeur = false;
}
