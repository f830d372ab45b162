#include "data/settings/ParametreObject.h"

TLX_CLASS_IMPL(TParametreObject)

namespace {
struct TInitialisationParametreObject {
    TInitialisationParametreObject() { TParametreObject::ClassInfo.DeclarerMetaInfoClasse(); }
} g_initialisationParametreObject;
} // namespace

TParametreObject::TParametreObject(TCreationParametre ACreation, const String& ANom, bool AvecComptageReferences)
    : _PARAM_Classe(ACreation, ANom, AvecComptageReferences) {
    LibererValeur = true;
}

TParametreObject::TParametreObject(const String& ANom, TObject* AValeur) : _PARAM_Classe(ANom, AValeur) {
    LibererValeur = true;
}

void TParametreObject::Assign(TCustomParametre* ASource) {
    auto* source = dynamic_cast<TParametreObject*>(ASource);
    if (!source || source == this) return _PARAM_Classe::Assign(ASource);
    SetValeur(source->GetValeur());
    TCustomParametre::Assign(ASource);
    LibererValeur = false;
}
